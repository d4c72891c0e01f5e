#include "app/files/number_file.h"

#include <QDir>
#include <QSaveFile>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/qt_strings.h"
#include "platform/system.h"

namespace zarvo {
namespace {

constexpr Message Unreadable{{"无法读取文件：\n%1", "The file cannot be read:\n%1"}};
constexpr Message Too_Short{{"文件不完整，只有 %2 个数值，应有 %3 个：\n%1",
                             "The file is too short. It holds %2 of %3 numbers:\n%1"}};
constexpr Message No_Number{
    {"文件第 %2 行的“%3”不是整数：\n%1", "\"%3\" in line %2 of the file is not a whole number:\n%1"}};
constexpr Message Too_Large{{"文件过大：只读取文件的前 %2 MB，其中的数据不完整：\n%1",
                             "The file is too large. Only its first %2 MB are read, and they do not hold all "
                             "the data:\n%1"}};
constexpr Message No_Byte{
    {"文件第 %2 行的数值 %3 不在 0 - 255 之间：\n%1", "%3 in line %2 of the file is outside 0 to 255:\n%1"}};
constexpr Message Unwritable{{"无法保存文件：\n%1\n%2", "The file could not be saved:\n%1\n%2"}};

constexpr Text Is_Folder{"该名称是一个文件夹。", "The name is that of a folder."};
constexpr Text Not_A_File{"该名称是一个设备或管道，不是文件。",
                          "The name is that of a device or a pipe, not of a file."};
constexpr Text No_Room{"磁盘空间不足。", "There is not enough room on the disk."};
constexpr Text Too_Big{"文件超过了系统允许的大小。", "The file would be larger than the system allows."};
constexpr Text Read_Only{"磁盘是只读的（写保护）。", "The disk is read-only."};
constexpr Text No_Permission{"没有在此处写入的权限。", "Writing here is not permitted."};
constexpr Text No_Folder{"文件夹 %1 不存在。", "The folder %1 does not exist."};
constexpr Text Long_Name{"文件名太长。", "The name is too long."};
constexpr Text Disk_Fault{"磁盘读写出错。", "The disk reported a fault."};
constexpr Text Unknown_Reason{"系统拒绝写入，原因不明。",
                              "The system refused the writing for a reason we do not know."};

// Over a hundred times the size of the largest file that we write. Of what lies behind it only the
// first byte is looked at, to tell whether a number ends with the limit; a file whose numbers do not
// all lie before it is refused as too large.
constexpr int Read_Limit_Mb = 16;
constexpr qint64 Read_Limit = qint64{Read_Limit_Mb} << 20;

constexpr int Position_Numbers = 3;

// The words of a file, parted by any run of blanks, commas and line ends.
class Word_Reader {
public:
    explicit Word_Reader(std::string_view content) : Content(content) {}

    // Empty at the end.
    std::string_view Next() {
        constexpr std::string_view separators = " ,\t\r\n";
        const auto first = std::min(Content.find_first_not_of(separators, Position), Content.size());
        Position = std::min(Content.find_first_of(separators, first), Content.size());
        return Content.substr(first, Position - first);
    }

    // Where the last word ended.
    std::size_t End() const { return Position; }

    // A line ends at CR LF, at LF alone or at CR alone: files come from every kind of editor.
    qsizetype Line() const {
        qsizetype line = 1;
        for (std::size_t at = 0; at < Position; ++at)
            line += Content[at] == '\n' || (Content[at] == '\r' && Content.substr(at + 1, 1) != "\n");
        return line;
    }

private:
    std::string_view Content;
    std::size_t Position = 0;
};

// Held to a little beyond a byte either way, which is all that matters here.
std::optional<int> Whole_Number(std::string_view word) {
    const bool negative = word.starts_with('-');
    if (negative || word.starts_with('+'))
        word.remove_prefix(1);
    if (word.empty() || word.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int value = 0;
    for (const char digit : word)
        value = std::min(10 * value + (digit - '0'), 1000);
    return negative ? -value : value;
}

// The length of the UTF-8 sequence that the byte begins; 1 for a byte that begins none.
int Sequence_Length(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// The word as an editor would show it, its first 20 characters at most. A byte that is not part of
// a printable character is given in hexadecimal, so that "１" is seen as a wide digit and a stray
// control byte as what it is.
QString Quoted(std::string_view word) {
    QString text;
    for (int shown = 0; !word.empty() && shown < 20; ++shown) {
        const std::string_view piece = word.substr(0, Sequence_Length(word.front()));
        const QString character = Qt_Text(piece);
        // A faulty sequence comes back as something else, and so does not round-trip.
        if (character.toUtf8() == QByteArrayView(piece) && QChar::isPrint(character.toUcs4().front())) {
            text += character;
            word.remove_prefix(piece.size());
        } else {
            const auto byte = static_cast<unsigned char>(word.front());
            text += '<' + QString::number(byte, 16).toUpper().rightJustified(2, '0') + "h>";
            word.remove_prefix(1);
        }
    }
    return word.empty() ? text : text + "...";
}

QByteArray Number(int value) {
    return ' ' + QByteArray::number(value) + ' ';
}

// The folder that a save goes into: a link is replaced by the file that it leads to, through any chain
// of links, as QSaveFile does it.
QString Target_Folder(const QString& path) {
    QFileInfo target(path);
    for (int links = 0; links < 128 && target.isSymLink(); ++links)
        target.setFile(target.symLinkTarget());
    return QDir::toNativeSeparators(target.absolutePath());
}

}  // namespace

std::optional<File_Fault> File_Read(const QString& path, File_Form form, std::span<Row> rows) {
    const QString name = QDir::toNativeSeparators(path);
    // Opening a pipe or a device could wait for ever.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return File_Fault{Unreadable, {name}};
    QByteArray content = file.read(std::min(file.size(), Read_Limit + 1));
    if (file.error() != QFile::NoError)
        return File_Fault{Unreadable, {name}};

    const int leading = form == File_Form::Dat_File ? Position_Numbers : 0;
    const int per_row = leading + Row_Bytes;
    const int needed = per_row * static_cast<int>(rows.size());
    std::vector<Row> loaded(rows.size());
    Word_Reader words({content.data(), content.data() + content.size()});
    for (int count = 0; count < needed; ++count) {
        const std::string_view word = words.Next();
        // A number that the limit has cut must not pass for a whole one, nor the limit for the file's end.
        if (std::cmp_greater(words.End(), Read_Limit))
            return File_Fault{Too_Large, {name, QString::number(Read_Limit_Mb)}};
        if (word.empty())
            return File_Fault{Too_Short, {name, QString::number(count), QString::number(needed)}};
        const std::optional<int> value = Whole_Number(word);
        const int column = count % per_row - leading;
        if (!value || (column >= 0 && (*value < 0 || *value > 255)))
            return File_Fault{value ? No_Byte : No_Number,
                              {name, QString::number(words.Line()), Quoted(word)}};
        if (column >= 0)
            loaded[count / per_row][column] = static_cast<Byte>(*value);
    }
    std::ranges::copy(loaded, rows.begin());
    return std::nullopt;
}

std::optional<File_Fault> File_Write(const QString& path, File_Form form, std::span<const Row> rows) {
    QByteArray content;
    for (int row = 0; row < std::ssize(rows); ++row) {
        if (form == File_Form::Dat_File)
            content += Number(row / 16) + Number(row % 16) + Number(row);
        for (const Byte byte : rows[row])
            content += Number(byte);
        content += "\r\n";
    }

    // QSaveFile writes beside the old file and then renames, which must not befall a device.
    const QString name = QDir::toNativeSeparators(path);
    const QFileInfo old(path);
    if (old.isDir())
        return File_Fault{Unwritable, {name}, Is_Folder};
    if (old.exists() && !old.isFile())
        return File_Fault{Unwritable, {name}, Not_A_File};
    QSaveFile file(path);
    // The flush is ours to check: commit would rename a file whose last piece found the disk full. A
    // short write is how a disk that fills up midway shows itself.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush() ||
        !file.commit())
        return File_Fault{Unwritable, {name}, Save_Reason(Last_System_Error()), Target_Folder(path)};
    return std::nullopt;
}

Text Save_Reason(std::error_code code) {
    using enum std::errc;
    const std::pair<std::errc, Text> reasons[] = {
        {no_space_on_device, No_Room},
        {file_too_large, Too_Big},
        {read_only_file_system, Read_Only},
        {permission_denied, No_Permission},
        {operation_not_permitted, No_Permission},
        {no_such_file_or_directory, No_Folder},
        {not_a_directory, No_Folder},
        {is_a_directory, Is_Folder},
        {filename_too_long, Long_Name},
        {io_error, Disk_Fault},
    };
    for (const auto& [condition, reason] : reasons)
        if (code == condition)
            return reason;
    return Unknown_Reason;
}

void Tell_Fault(Form& form, const File_Fault& fault) {
    QStringList details = fault.details;
    if (fault.reason)
        details << form.Say(*fault.reason).replace("%1", fault.folder);
    form.Tell(fault.message, details);
}

bool Tell_Result(Form& form, const std::optional<File_Fault>& fault, const Message& success) {
    if (fault)
        Tell_Fault(form, *fault);
    else
        form.Tell(success);
    return !fault;
}

}  // namespace zarvo
