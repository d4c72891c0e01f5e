// The little else that the programs ask of the operating system.
#pragma once

#include <QStringList>

#include <optional>
#include <system_error>

namespace zarvo {

// A value under HKEY_LOCAL_MACHINE. Where there is no registry, no key is found.
std::optional<QString> GetKeyValue(const QString& KeyName, const QString& SubKeyRef);

// The drives; without drive letters, the root, the home folder and the mounted volumes.
QStringList Drives();

// A file that would pass the process's size limit is then refused like any other write, with its own
// reason, rather than ending the program and every unsaved edit with it.
void Keep_Going_Past_Size_Limit();

// The reason the system gave for the last call of this thread that it refused. Read at once: the
// next call may replace it.
std::error_code Last_System_Error();

}  // namespace zarvo
