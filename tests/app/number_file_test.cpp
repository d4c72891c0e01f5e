/*
 * Writes and reads the program's number files, which are plain decimal numbers in text, and checks
 * the bytes, the tolerance for other layouts and the words for whatever goes wrong. A file that
 * does not hold all its data within the first 16 MB must leave the image untouched. Some tests
 * call File_Read() and File_Write() directly, and others go through the dialogs to see the message
 * with its path. Pipes, devices, links and a limit on file size stand in for trouble on a real
 * disk.
 */
#include "app/files/number_file.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>

#include "app/files/folder_list.h"
#include "editors/signalling/signal_files.h"
#include "platform/system.h"
#include "tests/support/app_test.h"

namespace zarvo {
namespace {

class Number_File : public App_Test {
protected:
    // The most that the reader looks at.
    static constexpr qsizetype Limit = 16 << 20;

    // A file that cannot be opened gives an empty array, the same as an empty file.
    static QByteArray Content(const char* name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A failed assertion leaves only this helper, and the test that called it goes on.
    static void Create(const char* name, const QByteArray& content) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

TEST_F(Number_File, The_Written_Form_Byte_For_Byte) {
    Erase(Edata);
    ASSERT_FALSE(File_Write("a.dat", File_Form::Dat_File, Edata));
    // A number takes its digits and a blank on either side. Sixteen values of 255 with the line's
    // end make 82 bytes, and the three leading numbers add 6 blanks and their digits. Over 1025
    // lines that is 1025 x 88 + 6289 digits = 96,489.
    EXPECT_EQ(Content("a.dat").size(), 96'489);
    EXPECT_TRUE(Content("a.dat").endsWith("\r\n 64  0  1024 " + QByteArray(" 255 ").repeated(16) + "\r\n"));

    Edata[17] = {1, 2, 3};
    ASSERT_FALSE(File_Write("a.dat", File_Form::Dat_File, Edata));
    // The three leading numbers are the record's index divided by 16, the remainder and the index
    // itself: 17 gives 1, 1 and 17. The values follow, here 1, 2, 3 and thirteen zeros.
    EXPECT_EQ(Content("a.dat").split('\n')[17],
              " 1  1  17  1  2  3 " + QByteArray(" 0 ").repeated(13) + '\r');

    ASSERT_FALSE(File_Write("a.adj", File_Form::Adj_File, Adj_Def));
    EXPECT_EQ(Content("a.adj").count('\n'), 16);
    // A line of this form has 16 numbers, where one of the other form has 19.
    EXPECT_EQ(Content("a.adj").split('\n')[9], " 1  3  0  1  7  9  4  0  0  4  8  0  0  0  0  0 \r");
}

TEST_F(Number_File, Any_Layout_Opens) {
    Image saved;
    Fill_Randomly(saved, 3);
    ASSERT_FALSE(File_Write("a.dat", File_Form::Dat_File, saved));
    const QByteArray own = Content("a.dat");

    // The last layout is three bytes longer than the limit. The file ends with a blank and the two
    // characters of the line's end, so exactly these lie beyond it and no digit is lost.
    for (const QByteArray& layout : {
             own,
             own.simplified(),
             own.simplified().replace(' ', '\n'),
             own.simplified().replace(' ', ','),
             "-7 99999999999999999999 +3" + own.mid(9),
             own + "anything at all",
             // The last number ends with the limit, and the blank after it lies beyond.
             QByteArray(Limit + 3 - own.size(), ' ') + own,
         }) {
        Create("b.dat", layout);
        // Cleared each time, so that data left from the layout before cannot pass for a good read.
        Edata = {};
        EXPECT_FALSE(File_Read("b.dat", File_Form::Dat_File, Edata));
        EXPECT_TRUE(Edata == saved);
    }

    // A terabyte of nothing behind the last number is never read.
    ASSERT_TRUE(QFile::resize("a.dat", qint64{1} << 40));
    EXPECT_FALSE(File_Read("a.dat", File_Form::Dat_File, Edata));
}

TEST_F(Number_File, A_Bad_File_Says_What_And_Where_And_Changes_Nothing) {
    // Two full lines of 19 make the 38 numbers that the message about the short file counts.
    const QByteArray two_rows = QByteArray("1 ").repeated(19) + '\n' + QByteArray("1 ").repeated(19) + '\n';
    Create("short.dat", two_rows);
    // The fourth number of a line is its first value, after three that are not checked. These
    // files are too short as well, but the bad number is met first and is the one reported.
    Create("word.dat", two_rows + "0 0 0 1.5");
    Create("high.dat", two_rows + "0 0 0 256");
    Create("low.dat", two_rows + "0 0 0 -1");
    // Whatever ends the lines, each is counted once.
    Create("cr.dat", QByteArray(two_rows).replace('\n', '\r') + "0 0 0 x");
    Create("crlf.dat", QByteArray(two_rows).replace("\n", "\r\n") + "\r\n0 0 0 x");
    // A word is shown by its characters, and by its bytes where they are no text.
    Create("wide.dat", two_rows + "0 0 0 １");
    // Only the first 20 characters of a long word are quoted, followed by three dots.
    Create("long.dat", two_rows + "0 0 0 " + QByteArray("１").repeated(25));
    // The letter is valid text and is shown as it is. The stray byte, the control character and
    // the character cut short after two bytes are shown in hexadecimal.
    Create("bytes.dat", two_rows + "0 0 0 é" + QByteArray::fromHex("8001E4B8"));
    Create("huge.dat", {});
    ASSERT_TRUE(QFile::resize("huge.dat", qint64{1} << 40));
    // What the limit hides or cuts is not read as the file's end or as a number.
    Create("blanks.dat", QByteArray(Limit + 1, ' '));
    Create("lines.dat", two_rows + QByteArray("\r\n").repeated(Limit));
    // The blanks fill the file up to one byte before the limit, so of 255 only the digit 2 lies
    // within it. Taking that for a whole number would store a wrong value.
    Create("cut.dat", two_rows + QByteArray(Limit - two_rows.size() - 1, ' ') + "255 " + two_rows);
    const QByteArray numbers = QByteArray("1 ").repeated(19'475).chopped(1);
    // The last of the 19475 numbers is the byte right after the limit. All the others can be read,
    // and the file must still be refused.
    Create("over.dat", QByteArray(Limit + 1 - numbers.size(), ' ') + numbers + ' ');
    // An ordinary open for reading would wait here until somebody writes to the pipe, and the
    // device below never comes to an end. Both must be refused without hanging.
    ASSERT_EQ(mkfifo("pipe.dat", 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", "device.dat"));

    const QString too_large =
        "The file is too large. Only its first 16 MB are read, and they do not hold all the data:";
    const std::pair<QString, QString> cases[] = {
        {"missing.dat", "The file cannot be read:"},
        {"pipe.dat", "The file cannot be read:"},
        {"device.dat", "The file cannot be read:"},
        {"short.dat", "The file is too short. It holds 38 of 19475 numbers:"},
        {"word.dat", "\"1.5\" in line 3 of the file is not a whole number:"},
        {"high.dat", "256 in line 3 of the file is outside 0 to 255:"},
        {"low.dat", "-1 in line 3 of the file is outside 0 to 255:"},
        {"cr.dat", "\"x\" in line 3 of the file is not a whole number:"},
        {"crlf.dat", "\"x\" in line 4 of the file is not a whole number:"},
        {"wide.dat", "\"１\" in line 3 of the file is not a whole number:"},
        {"long.dat", '"' + QString("１").repeated(20) + "...\" in line 3 of the file is not a whole number:"},
        {"bytes.dat", "\"é<80h><01h><E4h><B8h>\" in line 3 of the file is not a whole number:"},
        {"huge.dat", too_large},
        {"blanks.dat", too_large},
        {"lines.dat", too_large},
        {"cut.dat", too_large},
        {"over.dat", too_large},
    };
    Start();
    Choose("File_Open");
    for (const auto& [name, why] : cases) {
        Confirm_File(Window::Open_Data, name);
        EXPECT_EQ(Messages(), Said{"Operate prompt|" + why + '\n' + QDir::current().filePath(name)});
        // The dialog stays open after a refusal, and the next case types its name into the same
        // one.
        ASSERT_TRUE(Is_Open(Window::Open_Data));
    }
    EXPECT_EQ(Since_Mark(), Changes{});
}

// Every editor's dialog, and the five-tone editor's service of signalling files, give the same reason.
TEST_F(Number_File, A_File_Over_The_Limit_Is_Too_Large_In_Every_Dialog_And_Both_Languages) {
    Create("big.dat", QByteArray(Limit + 1, ' '));
    // Links give the one large file the endings that the other two dialogs ask for.
    ASSERT_TRUE(QFile::link("big.dat", "big.adj") && QFile::link("big.dat", "big.sig"));
    const struct {
        const char* editor;
        const char* dialog;
        const char* name;
        Form_Host::Maker make = {};  // none for the editor's own Open button
    } cases[] = {
        {Window::Channels, Window::Open_Data, "big.dat"},
        {Window::Options, Window::Open_Data, "big.dat"},
        {Window::Dtmf, Window::Open_Data, "big.dat"},
        {Window::Two_Tone, Window::Open_Data, "big.dat"},
        {Window::Five_Tone, Window::Open_Data, "big.dat"},
        {Window::FM, Window::Open_Data, "big.dat"},
        {Window::Alignment, Window::Open_Alignment, "big.adj"},
        {Window::Five_Tone, Window::Open_Signalling, "big.sig", Form_open_sig(State)},
    };
    Start();
    Mark();
    // The alignment table is kept apart from the image that Since_Mark() compares, so it needs a
    // copy of its own.
    const Adj_Table table = State.Adj_Data;
    bool chinese = false;
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.editor) + " " + test.dialog);
        // The languages take turns, as the reason is one text for every way of reading.
        State.Lang_Chn = chinese = !chinese;
        Open(test.editor);
        if (test.make)
            Open(test.dialog, test.make);
        else
            Click("Command_open");
        Confirm_File(test.dialog, test.name);
        Wait(500ms);  // a file that a dialog names for an editor waits for the editor's poll
        const QString path = QDir::current().filePath(test.name);
        EXPECT_EQ(
            Messages(),
            Said{chinese ? "操作提示|文件过大：只读取文件的前 16 MB，其中的数据不完整：\n" + path
                         : "Operate prompt|The file is too large. Only its first 16 MB are read, and they "
                           "do not hold all the data:\n" +
                               path});
        Windows().Unload(Windows().Names());
        Settle();
    }
    EXPECT_EQ(Since_Mark(), Changes{});
    EXPECT_TRUE(State.Adj_Data == table);
}

TEST_F(Number_File, A_Save_That_Fails_Says_Why_In_Our_Words_And_Keeps_The_Old_File) {
    Start();
    Create("a.dat", "old");
    ASSERT_TRUE(QDir().mkdir("folder.dat"));
    ASSERT_EQ(mkfifo("pipe.dat", 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/full", "device.dat"));
    // The first link leads into a folder that does not exist, and the second leads to the first.
    // The message must name the folder at the end of the chain.
    ASSERT_TRUE(QFile::link("lost/a.dat", "broken.dat") && QFile::link("broken.dat", "chain.dat"));
    const QString here = QDir::currentPath();
    const struct {
        QString folder, name;
        bool chinese, size_limit;
        QString said;
    } cases[] = {
        {here, "folder.dat", false, false, "The name is that of a folder."},
        {here, "pipe.dat", false, false, "The name is that of a device or a pipe, not of a file."},
        {here, "device.dat", true, false, "该名称是一个设备或管道，不是文件。"},
        {here + "/gone", "a.dat", false, false, "The folder " + here + "/gone does not exist."},
        // A link is saved onto the file it leads to, through a chain of links too.
        {here, "broken.dat", true, false, "文件夹 " + here + "/lost 不存在。"},
        {here, "chain.dat", false, false, "The folder " + here + "/lost does not exist."},
        {here, "a.dat", false, true, "The file would be larger than the system allows."},
        {here, "a.dat", true, true, "文件超过了系统允许的大小。"},
    };
    // By default the system ends a process that writes past its limit on file size. This has to
    // come before the limit is lowered, so that the write returns an error instead.
    Keep_Going_Past_Size_Limit();
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit goes down. The hard one stays, as without it the process might not be
    // allowed to raise the limit again.
    const rlimit small{100, before.rlim_max};  // the largest file that the system allows
    Choose("File_saveas");
    for (const auto& [folder, name, chinese, size_limit, said] : cases) {
        State.Lang_Chn = chinese;
        Use(Window::Save_Data);
        Find<Folder_List>("Dir1").Set_Path(folder);
        // The small limit holds for the one save alone, so that nothing else the test writes runs
        // into it.
        setrlimit(RLIMIT_FSIZE, size_limit ? &small : &before);
        Confirm_File(Window::Save_Data, name);
        setrlimit(RLIMIT_FSIZE, &before);
        const QString path = QDir::toNativeSeparators(QDir(folder).filePath(name));
        EXPECT_EQ(Messages(),
                  Said{chinese ? "操作提示|无法保存文件：\n" + path + '\n' + said
                               : "Operate prompt|The file could not be saved:\n" + path + '\n' + said});
        ASSERT_TRUE(Is_Open(Window::Save_Data));
    }
    // Two saves onto this file began and failed, and its old content is still whole.
    EXPECT_EQ(Content("a.dat"), "old");
    // Hidden files are listed too, so a partly written file left beside the old one would show up
    // here.
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden), (QStringList{"a.dat", "device.dat"}));

    // A small file meets the limit only when it is flushed.
    setrlimit(RLIMIT_FSIZE, &small);
    const std::optional<File_Fault> small_file = File_Write("a.dat", File_Form::Adj_File, Adj_Def);
    // Put back before the assertion, which would otherwise leave the test with the small limit
    // still in force.
    setrlimit(RLIMIT_FSIZE, &before);
    ASSERT_TRUE(small_file && small_file->reason);
    EXPECT_STREQ(small_file->reason->eng, "The file would be larger than the system allows.");
}

// A read-only folder is written all the same by root, so some refusals cannot be brought about here.
TEST_F(Number_File, Each_Refusal_Of_The_System_Has_Its_Words) {
    // An error code of zero stands for a failure without a known cause and has words of its own.
    const std::pair<std::error_code, Text> cases[] = {
        {std::make_error_code(std::errc::read_only_file_system),
         {"磁盘是只读的（写保护）。", "The disk is read-only."}},
        {std::make_error_code(std::errc::no_space_on_device),
         {"磁盘空间不足。", "There is not enough room on the disk."}},
        {std::make_error_code(std::errc::file_too_large),
         {"文件超过了系统允许的大小。", "The file would be larger than the system allows."}},
        {std::make_error_code(std::errc::permission_denied),
         {"没有在此处写入的权限。", "Writing here is not permitted."}},
        {std::make_error_code(std::errc::io_error), {"磁盘读写出错。", "The disk reported a fault."}},
        {std::error_code{},
         {"系统拒绝写入，原因不明。", "The system refused the writing for a reason we do not know."}},
    };
    for (const auto& [code, words] : cases) {
        EXPECT_STREQ(Save_Reason(code).chn, words.chn) << code.message();
        EXPECT_STREQ(Save_Reason(code).eng, words.eng) << code.message();
    }

    // The reason is the one that the system gave for the failure, and not some later one.
    QFile full("/dev/full");
    // Unbuffered, so that the write itself fails. With a buffer it would seem to succeed, and the
    // error would come only with the flush.
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    EXPECT_EQ(full.write("x"), -1);
    // Asked for directly after the failed write, since a later system call could replace the
    // error.
    EXPECT_STREQ(Save_Reason(Last_System_Error()).eng, "There is not enough room on the disk.");
}

}  // namespace
}  // namespace zarvo
