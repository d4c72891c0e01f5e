/*
 * Asks Qt or the C library for what the platform offers, with the platform's branch chosen at
 * compile time and no state of its own kept between calls.
 */
#include "platform/system.h"

#include <QDir>
#include <QSettings>
#include <QStorageInfo>

#include <csignal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#endif

namespace zarvo {

std::optional<QString> GetKeyValue([[maybe_unused]] const QString& KeyName,
                                   [[maybe_unused]] const QString& SubKeyRef) {
#ifdef Q_OS_WIN
    const QSettings key("HKEY_LOCAL_MACHINE\\" + KeyName, QSettings::NativeFormat);
    if (key.contains(SubKeyRef))
        return key.value(SubKeyRef).toString();
#endif
    return std::nullopt;
}

QStringList Drives() {
    QStringList drives{QDir::rootPath()};
#ifndef Q_OS_WIN
    drives << QDir::homePath();
#endif
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isReady() && QFileInfo(volume.rootPath()).isDir())
            drives << volume.rootPath();
    // The root is usually a mounted volume as well; the first of equal paths stays, so the root
    // keeps its place in front.
    drives.removeDuplicates();
    return drives;
}

void Keep_Going_Past_Size_Limit() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

std::error_code Last_System_Error() {
#ifdef Q_OS_WIN
    // Win32 codes belong to the system category, errno values to the generic one.
    return {static_cast<int>(GetLastError()), std::system_category()};
#else
    return {errno, std::generic_category()};
#endif
}

}  // namespace zarvo
