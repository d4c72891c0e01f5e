#include "app/files/number_file.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>

#include <csignal>

#include "tests/support/app_test.h"

namespace zarvo {
namespace {

class Number_File : public App_Test {
protected:
    static QByteArray Content(const char* name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void Create(const char* name, const QByteArray& content) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

TEST_F(Number_File, The_Written_Form_Byte_For_Byte) {
    Erase(Edata);
    ASSERT_FALSE(File_Write("a.dat", File_Form::Dat_File, Edata));
    EXPECT_EQ(Content("a.dat").size(), 96'489);
    EXPECT_TRUE(Content("a.dat").endsWith("\r\n 64  0  1024 " + QByteArray(" 255 ").repeated(16) + "\r\n"));

    Edata[17] = {1, 2, 3};
    ASSERT_FALSE(File_Write("a.dat", File_Form::Dat_File, Edata));
    EXPECT_EQ(Content("a.dat").split('\n')[17],
              " 1  1  17  1  2  3 " + QByteArray(" 0 ").repeated(13) + '\r');

    ASSERT_FALSE(File_Write("a.adj", File_Form::Adj_File, Adj_Def));
    EXPECT_EQ(Content("a.adj").count('\n'), 16);
    EXPECT_EQ(Content("a.adj").split('\n')[9], " 1  3  0  1  7  9  4  0  0  4  8  0  0  0  0  0 \r");
}

TEST_F(Number_File, Any_Layout_Opens) {
    Image saved;
    Fill_Randomly(saved, 3);
    ASSERT_FALSE(File_Write("a.dat", File_Form::Dat_File, saved));
    const QByteArray own = Content("a.dat");

    for (const QByteArray& layout : {
             own,
             own.simplified(),
             own.simplified().replace(' ', '\n'),
             own.simplified().replace(' ', ','),
             "-7 99999999999999999999 +3" + own.mid(9),
             own + "anything at all",
         }) {
        Create("b.dat", layout);
        Edata = {};
        EXPECT_FALSE(File_Read("b.dat", File_Form::Dat_File, Edata));
        EXPECT_TRUE(Edata == saved);
    }

    // A terabyte of nothing behind the last number is never read.
    ASSERT_TRUE(QFile::resize("a.dat", qint64{1} << 40));
    EXPECT_FALSE(File_Read("a.dat", File_Form::Dat_File, Edata));
}

TEST_F(Number_File, A_Bad_File_Says_What_And_Where_And_Changes_Nothing) {
    const QByteArray two_rows = QByteArray("1 ").repeated(19) + '\n' + QByteArray("1 ").repeated(19) + '\n';
    Create("short.dat", two_rows);
    Create("word.dat", two_rows + "0 0 0 1.5");
    Create("high.dat", two_rows + "0 0 0 256");
    Create("low.dat", two_rows + "0 0 0 -1");
    // Whatever ends the lines, each is counted once.
    Create("cr.dat", QByteArray(two_rows).replace('\n', '\r') + "0 0 0 x");
    Create("crlf.dat", QByteArray(two_rows).replace("\n", "\r\n") + "\r\n0 0 0 x");
    // A word is shown by its characters, and by its bytes where they are no text.
    Create("wide.dat", two_rows + "0 0 0 １");
    Create("long.dat", two_rows + "0 0 0 " + QByteArray("１").repeated(25));
    Create("bytes.dat", two_rows + "0 0 0 é" + QByteArray::fromHex("8001E4B8"));
    Create("huge.dat", {});
    ASSERT_TRUE(QFile::resize("huge.dat", qint64{1} << 40));
    ASSERT_EQ(mkfifo("pipe.dat", 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", "device.dat"));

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
        {"huge.dat",
         '"' + QString("<00h>").repeated(20) + "...\" in line 1 of the file is not a whole number:"},
    };
    Start();
    Choose("File_Open");
    for (const auto& [name, why] : cases) {
        Confirm_File(Window::Open_Data, name);
        EXPECT_EQ(Messages(), Said{"Operate prompt|" + why + '\n' + QDir::current().filePath(name)});
        ASSERT_TRUE(Is_Open(Window::Open_Data));
    }
    EXPECT_EQ(Since_Mark(), Changes{});
}

TEST_F(Number_File, A_Save_That_Fails_Says_So_And_Keeps_The_Old_File) {
    Start();
    Create("a.dat", "old");
    Choose("File_saveas");

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit full{100, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Confirm_File(Window::Save_Data, "a.dat");
    // A small file meets the full disk only when it is flushed.
    const bool small_file_failed = File_Write("a.dat", File_Form::Adj_File, Adj_Def).has_value();
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_TRUE(Messages().join("").startsWith("Operate prompt|The file could not be saved:"));
    EXPECT_TRUE(small_file_failed);
    EXPECT_EQ(Content("a.dat"), "old");
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"a.dat"});
}

}  // namespace
}  // namespace zarvo
