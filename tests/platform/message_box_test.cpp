#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

namespace zarvo {
namespace {

// What the window system needs for a title: the title in its bold sans-serif face, and the window's
// icon and three buttons of a line square each beside it.
int Title_Need(const QMessageBox& box) {
    QFont face("Sans");
    face.setStyleHint(QFont::SansSerif);
    face.setPixelSize(QFontInfo(box.font()).pixelSize());
    face.setBold(true);
    return QFontMetrics(face).horizontalAdvance(box.windowTitle()) + 4 * box.fontMetrics().height();
}

TEST(Message_Box, Is_As_Wide_As_Its_Title_Needs_In_Either_Language) {
    QWidget owner;
    owner.show();
    const Text titles[] = {Prompt, Prompt_Capital, {"操作提示", "Operate Prompt\""}, ""};
    for (const Text title : titles) {
        for (const bool chinese : {true, false}) {
            Msg_Box(&owner, {.text = "OK", .title = title}, chinese);
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            QApplication::processEvents();
            EXPECT_GE(box->width(), Title_Need(*box)) << box->windowTitle().toStdString();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            QApplication::processEvents();
        }
    }
}

// A file's path can hold a folder name of some 250 letters with no blank to part it.
TEST(Message_Box, Keeps_A_Long_Path_On_The_Screen_And_Whole) {
    QWidget owner;
    owner.show();
    const QString path = "/home/dealer/" + QString(120, 'f') + '_' + QString(120, 'g') + "/radio.dat";
    Msg_Box(&owner, {.text = {"无法读取文件：\n%1", "The file cannot be read:\n%1"}}, false, {path});
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(box);
    QApplication::processEvents();
    const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_TRUE(label);
    EXPECT_LE(box->width(), box->screen()->availableGeometry().width());
    EXPECT_LE(label->minimumSizeHint().width(), label->width());
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QApplication::processEvents();
}

}  // namespace
}  // namespace zarvo
