// Rows of bytes kept in a text file as decimal numbers, a row to a line.
#pragma once

#include <QStringList>

#include <optional>
#include <system_error>

#include "model/image.h"
#include "platform/form.h"

namespace zarvo {

enum class File_Form {
    Dat_File,  // each row behind three numbers that tell its position
    Adj_File,  // the rows alone
};

struct File_Fault {
    Message message;
    QStringList details;
    std::optional<Text> reason = {};  // follows the details, in the language of the moment
    QString folder = {};              // takes the place of %1 in the reason
};

// The file is checked whole first: after a fault the rows are as they were.
std::optional<File_Fault> File_Read(const QString& path, File_Form form, std::span<Row> rows);

// After a fault a file of that name is as it was.
std::optional<File_Fault> File_Write(const QString& path, File_Form form, std::span<const Row> rows);

// Why the system refused to save a file, in our own words; %1 stands for the folder it was to go into.
Text Save_Reason(std::error_code code);

// Tells the fault with its reason, if it has one, in the language of the moment.
void Tell_Fault(Form& form, const File_Fault& fault);

// Tells the fault, or the success if there is none. True for success.
bool Tell_Result(Form& form, const std::optional<File_Fault>& fault, const Message& success);

}  // namespace zarvo
