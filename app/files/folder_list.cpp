#include "app/files/folder_list.h"

#include <QDir>

namespace zarvo {
namespace {

QString Path_Of(const QTreeWidgetItem* item) {
    return item->data(0, Qt::UserRole).toString();
}

QTreeWidgetItem* Child_Named(const QTreeWidgetItem* parent, const QString& name) {
    for (int index = 0; index < parent->childCount(); ++index)
        if (parent->child(index)->text(0) == name)
            return parent->child(index);
    return nullptr;
}

}  // namespace

Folder_List::Folder_List(const QString& name) {
    setObjectName(name);
    setHeaderHidden(true);
    setIndentation(14);
    setUniformRowHeights(true);
    // A folder's children are looked up when it is opened, so no more of a disk is read than is shown.
    connect(this, &QTreeWidget::itemExpanded, this, &Folder_List::List_Folders);
}

QString Folder_List::Path() const {
    return currentItem() ? Path_Of(currentItem()) : QDir::currentPath();
}

void Folder_List::Set_Path(const QString& path) {
    QStringList names = QDir::cleanPath(path).split('/');
    const QString root = names.takeFirst() + '/';
    names.removeAll("");

    clear();
    QTreeWidgetItem* item = Add_Folder(invisibleRootItem(), QDir::toNativeSeparators(root), root);
    for (const QString& name : names) {
        List_Folders(item);
        // The way may lead through a hidden folder, which is not listed.
        QTreeWidgetItem* listed = Child_Named(item, name);
        item = listed ? listed : Add_Folder(item, name, QDir(Path_Of(item)).filePath(name));
    }
    List_Folders(item);
    item->setExpanded(true);
    setCurrentItem(item);
    scrollToItem(item, PositionAtCenter);
}

QTreeWidgetItem* Folder_List::Add_Folder(QTreeWidgetItem* parent, const QString& name, const QString& path) {
    auto* item = new QTreeWidgetItem(parent, {name});
    item->setData(0, Qt::UserRole, path);
    item->setIcon(0, parent->icon(0).isNull() ? style()->standardIcon(QStyle::SP_DirIcon) : parent->icon(0));
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

void Folder_List::List_Folders(QTreeWidgetItem* item) {
    if (item->childCount() > 0)
        return;
    const QDir folder(Path_Of(item));
    // The filter alone also lets through a link to a device, such as a port's, which leads nowhere.
    for (const QFileInfo& entry :
         folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        if (entry.isDir())
            Add_Folder(item, entry.fileName(), folder.filePath(entry.fileName()));
    item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

}  // namespace zarvo
