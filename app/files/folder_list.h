#pragma once

#include <QTreeWidget>

namespace zarvo {

// The folders of a drive as a tree. The current item is the chosen folder.
class Folder_List final : public QTreeWidget {
public:
    explicit Folder_List(const QString& name);

    QString Path() const;
    void Set_Path(const QString& path);

private:
    QTreeWidgetItem* Add_Folder(QTreeWidgetItem* parent, const QString& name, const QString& path);
    void List_Folders(QTreeWidgetItem* item);
};

}  // namespace zarvo
