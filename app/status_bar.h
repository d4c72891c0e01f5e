// The main window's eleven panels, which tell what radio was last identified.
#pragma once

#include <QStatusBar>

#include "app/link/wire.h"
#include "model/text.h"

class QLabel;

namespace zarvo {

class Status_Bar final : public QStatusBar {
public:
    Status_Bar();

    // Leaves the values as they are.
    void Show_Captions(bool chinese);

    void Show_Radio(const Ident_Reply& radio);
    void Clear_Radio();

    // A failed identification takes the serial number's place, an editor's failed exchange the model's.
    void Show_Ident_Fault(bool chinese);
    void Show_Exchange_Fault(bool chinese);

private:
    void Set_Panel(int number, const QString& text);

    std::vector<QLabel*> Panels;
};

}  // namespace zarvo
