/*
 * Checks the conversions between the text a user types or reads and the bytes of a radio image:
 * frequencies, CTCSS and DCS tones, DTMF digits, message characters and five-tone names. Tables of
 * cases pin exact bytes and texts, while sweeps send values through two opposite conversions and
 * expect them back. A frequency is packed as four bytes of two decimal digits, lowest pair first,
 * counting 10 Hz units, so 145.00500 is 00 05 50 14. Each test fills its own rows or image; only
 * the locale test touches process-wide state, so it has to restore that before it ends.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <string>
#include <vector>

#include "model/channels.h"
#include "model/characters.h"
#include "model/frequency.h"
#include "model/options.h"
#include "model/text.h"
#include "model/tone5.h"
#include "model/tones.h"
#include "tests/support/bytes.h"

namespace zarvo {
namespace {

TEST(Text, Val_Reads_The_Leading_Number_Only) {
    // Blanks are dropped even inside a number, so " 1 45 " is 145, and reading stops at the first
    // character that no longer fits, so 12.34.5 gives 12.34. Text with no leading number gives 0,
    // and so do inf, nan and 1e999, which overflows a double.
    const std::pair<const char*, double> cases[] = {
        {"145.5MHZ", 145.5}, {" 1 45 ", 145}, {"12.34.5", 12.34}, {"1e2", 100}, {".5", 0.5},
        {"+7", 7},           {"-3", -3},      {"145,5", 145},     {"", 0},      {".", 0},
        {"--3", 0},          {"inf", 0},      {"nan", 0},         {"0x10", 0},  {"1e999", 0},
        {"D023N", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(Val(text), value) << text;
}

TEST(Frequency, A_Typed_Frequency_Moves_Down_To_The_Nearer_Raster) {
    // Each value is rounded down on a 2.5 kHz and a 6.25 kHz raster, and the higher result wins.
    // 145.0074 falls to 145.00500 and 145.00625, so 145.00625 is kept; 145.00624 falls to
    // 145.00500 and 145.00000, so 145.00500 is kept. Negative input becomes 0, and 1e300 is held
    // to the last raster point below 1000 MHz.
    const struct {
        const char *typed, *normalised, *bytes, *shown;
    } cases[] = {
        {"145.00624", "145.00500", "00 05 50 14", "145.00500"},
        {"145.0074", "145.00625", "25 06 50 14", "145.00625"},
        {"145.0125", "145.01250", "50 12 50 14", "145.01250"},
        {"145", "145.00000", "00 00 50 14", "145.00000"},
        {"88.5", "88.500000", "00 00 85 08", "88.50000"},
        {"0", "0.0000000", "00 00 00 00", "0.000000"},
        {"-145", "0.0000000", "00 00 00 00", "0.000000"},
        {"1e300", "999.99750", "50 97 99 99", "999.99750"},
    };
    for (const auto& test : cases) {
        std::vector<Byte> bcd(4);
        EXPECT_EQ(Cov_Freq2Dat(test.typed, bcd), test.normalised);
        EXPECT_EQ(bcd, Hex(test.bytes)) << test.typed;
        EXPECT_EQ(Cov_Bcd2Freq(bcd), test.shown);
    }
    // A half-byte above 9 still counts at its full value: 0F adds 15 units of 10 Hz, hence the
    // ending 00015.
    EXPECT_EQ(Cov_Bcd2Freq(Hex("0F 00 50 14")), "145.00015");
}

TEST(Frequency, Every_Raster_Point_Survives_Text_To_Bytes_To_Text) {
    for (const int step : {250, 625}) {
        // In units of 10 Hz this runs from 100 to 520 MHz, in steps of 2.5 kHz and then 6.25 kHz.
        // The ASSERTs inside stop at the first bad point, where EXPECT could report many
        // thousands.
        for (int units = 10'000'000; units <= 52'000'000; units += step) {
            char text[16];
            std::snprintf(text, sizeof text, "%d.%05d", units / 100'000, units % 100'000);
            // As typed: "145.1" for 145.10000.
            std::string typed = text;
            // The decimal point stops the search, so zeros of the whole part survive: 100.00000
            // becomes "100." and then "100".
            typed.erase(typed.find_last_not_of('0') + 1);
            if (typed.ends_with('.'))
                typed.pop_back();
            for (const std::string& entry : {std::string(text), typed}) {
                std::array<Byte, 4> bcd{};
                ASSERT_EQ(Cov_Freq2Dat(entry, bcd), text) << entry;
                ASSERT_EQ(Bcd_Value(bcd), Hertz{units} * Freq_Unit) << entry;
                ASSERT_EQ(Cov_Bcd2Freq(bcd), text) << entry;
            }
        }
    }
}

// scripts/test makes sure that the first of them is there.
bool Use_Comma_C_Locale() {
    // setlocale returns null for a locale that is not installed. The one that succeeds stays in
    // force for the caller, who must restore the old one.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "nl_NL.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name) && *std::localeconv()->decimal_point == ',')
            return true;
    return false;
}

// The C library and C++ each have a locale of their own, and a parser could follow either.
TEST(Frequency, A_Decimal_Comma_In_The_Locale_Changes_Nothing) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // Copied into a string, because a later setlocale call may overwrite the text that this
    // pointer refers to.
    const std::string c_before = std::setlocale(LC_NUMERIC, nullptr);
    if (!Use_Comma_C_Locale()) {
        // Restored before FAIL, which returns from the test at once.
        std::setlocale(LC_NUMERIC, c_before.c_str());
        FAIL() << "no locale with a decimal comma is installed";
    }
    EXPECT_EQ(std::strtod("145.5", nullptr), 145);  // the locale has taken
    // The new locale owns the facet and deletes it. A locale built from a facet has no name, so
    // making it global leaves the C locale chosen above in force.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));

    // From here on only EXPECT is used: a failing ASSERT would return before the locales are
    // restored and leave the comma to later tests.
    std::array<Byte, 4> bcd{};
    EXPECT_EQ(Val("145.125"), 145.125);
    EXPECT_EQ(Val("145,125"), 145);
    EXPECT_EQ(Cov_Freq2Dat("145.0074", bcd), "145.00625");
    EXPECT_EQ(bcd, (std::array<Byte, 4>{0x25, 0x06, 0x50, 0x14}));
    EXPECT_EQ(Cov_Bcd2Freq(bcd), "145.00625");
    EXPECT_EQ(Tone_Name(1), "   67.0    ");
    EXPECT_EQ(Tone5_Text(14, 0), "   657.5   ");
    Row row{};
    Cov_Ctcss2Dat("254.9", row, {.byte = 0});
    EXPECT_EQ(Word_Field{.byte = 0}.Get(row), 2549);

    std::setlocale(LC_NUMERIC, c_before.c_str());
    std::locale::global(before);
}

TEST(Frequency, Any_Text_Gives_Digits_That_Read_Back_The_Same) {
    const char* texts[] = {
        "",
        " ",
        "abc",
        ".",
        "-0",
        "-145.5",
        "145.5.5",
        "145,125",
        "\xE4\xB8\xAD",
        "1e999",
        "1e-999",
        "9999",
        "999.999999",
        "0.0000001",
        "5.5",
        "0x145",
        "+145.0125",
        "145.00624999",
        " 1 4 5 . 5 ",
    };
    // 400 digits exceed the range of a double, while the same digits after "0." stay in range and
    // only test the length.
    std::string long_text(400, '1');
    std::vector<std::string> all(std::begin(texts), std::end(texts));
    all.push_back(long_text);
    all.push_back("0." + long_text);
    for (const std::string& text : all) {
        std::array<Byte, 4> bcd{};
        const std::string normalised = Cov_Freq2Dat(text, bcd);
        for (const Byte pair : bcd)
            EXPECT_TRUE((pair >> 4) <= 9 && (pair & 15) <= 9) << text;
        std::array<Byte, 4> again{};
        // The normalised text must be a fixed point: converting it again may move neither the text
        // nor the bytes, or a value would drift each time it is stored.
        EXPECT_EQ(Cov_Freq2Dat(normalised, again), normalised) << text;
        EXPECT_EQ(again, bcd) << text;
    }
}

// A radio of one band reports the other as 0 to 0, and a band A may lie above band B.
TEST(Frequency, The_Band_Check_Judges_Whole_Mhz_Of_Both_Frequencies_Against_Each_Band_Of_The_Radio) {
    // The absent band of 0 to 0 must not admit 0.5, whose whole megahertz are 0 too.
    constexpr Band_Limits One_Band = Band_Lim[3];
    constexpr Band_Limits Cross{400, 471, 130, 179};
    const struct {
        Band_Limits limits;
        const char* frequency;
        bool inside;
    } cases[] = {
        {Band_Lim[0], "129.99", false}, {Band_Lim[0], "130", true},     {Band_Lim[0], "179.99", true},
        {Band_Lim[0], "180", false},    {Band_Lim[0], "399.99", false}, {Band_Lim[0], "400", true},
        {Band_Lim[0], "520.99", true},  {Band_Lim[0], "521", false},    {One_Band, "399.99", false},
        {One_Band, "400", true},        {One_Band, "471.99", true},     {One_Band, "472", false},
        {One_Band, "0.5", false},       {Cross, "145", true},           {Cross, "450", true},
        {Cross, "200", false},          {Cross, "129", false},          {Cross, "472", false},
    };
    for (const Byte_Run field : {Chann::Rx_Freq, Chann::Tx_Freq}) {
        for (const auto& [limits, frequency, inside] : cases) {
            Image image;
            Erase(image);
            // Only one of the two frequencies is written, in the last channel. The other stays
            // erased, and the cases marked inside show that an erased one is not reported.
            Cov_Freq2Dat(frequency, field.Of(Chann_Rec(image, 199)));
            // The check returns the number of an offending channel or nothing, and -1 stands for
            // nothing here.
            EXPECT_EQ(Chann_Band_Check(image, limits).value_or(-1), inside ? -1 : 199)
                << limits.Vhf_Min << ' ' << frequency;
        }
    }
}

TEST(Tones, Names_Keep_Their_Blanks_And_Map_To_Words) {
    // A CTCSS word is the tone in tenths of a hertz, so 67.0 is 670. A DCS word is the entry less
    // 50: D023N at entry 51 is 1, and D754I at entry 260 is 210.
    const struct {
        int entry;
        const char* name;
        Tone_Word word;
    } cases[] = {
        {0, "   OFF      ", 0},   {1, "   67.0    ", 670},  {9, "   88.5    ", 885}, {10, "  91.5    ", 915},
        {13, "  100.0   ", 1000}, {50, "  254.1   ", 2541}, {51, "  D023N   ", 1},   {99, "  D266N   ", 49},
        {100, " D271N   ", 50},   {155, " D754N   ", 105},  {156, " D023I   ", 106}, {260, " D754I   ", 210},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Tone_Name(test.entry), test.name);
        EXPECT_EQ(Tone_Entry(test.name), test.entry);
        EXPECT_EQ(Word_Of_Tone(test.entry), test.word);
    }
    EXPECT_EQ(Dcs_Entry(210), 260);
    EXPECT_FALSE(Dcs_Entry(211));
}

TEST(Tones, Only_A_Ctcss_Text_Or_FF_Is_Stored) {
    const std::pair<const char*, int> cases[] = {
        {"254.9", 2549}, {"FF", 0xFFFF}, {"", 7}, {"300", 7}, {"OFF", 7}};
    for (const auto& [text, word] : cases) {
        // The 7 is what a refused text must leave in place, so the last three cases expect it
        // back.
        Row row{7};
        Cov_Ctcss2Dat(text, row, {.byte = 0});
        EXPECT_EQ(Word_Field{.byte = 0}.Get(row), word) << text;
    }
}

TEST(Characters, Codes_Of_Dtmf_Five_Tone_And_Message) {
    // Left uninitialised on purpose of the check: the comparison covers the whole row, so
    // Dtmf_Store has to write every byte. The digit 0 is stored as 10 and D as 0, and E, which has
    // no code, as 255, which Dtmf_Text skips.
    Row row;
    Dtmf_Store(row, " 190*#AbCdE2 ");
    EXPECT_EQ(row, Row_With({1, 9, 10, 11, 12, 13, 14, 15, 0, 255, 2}));
    EXPECT_EQ(Dtmf_Text(row), "190*#ABCD2");
    // Seventeen characters for sixteen bytes: the final 2 is dropped.
    Dtmf_Store(row, "11111111111111112");
    EXPECT_EQ(row, Row_With({}, 1));

    EXPECT_EQ(Cov_Hex2Val('0'), 0);
    EXPECT_EQ(Cov_Hex2Val('f'), 15);
    EXPECT_EQ(Cov_Hex2Val('G'), 255);
    EXPECT_EQ(Cov_Chr2Byte('q'), 'Q');
    EXPECT_EQ(Cov_Chr2Byte('?'), 11);
    // The sum equals "+" only if the other three codes give empty strings. Lower-case 'a' is among
    // them, since letters are stored as capitals.
    EXPECT_EQ(Cov_Byte2Chr('+') + Cov_Byte2Chr(11) + Cov_Byte2Chr('a') + Cov_Byte2Chr(0), "+");
}

// Every character and every code has an answer, and a code that shows a character comes back from it.
TEST(Characters, Every_Character_And_Code_Maps_Back) {
    const auto capital = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    // An int counter can reach 256 and end the loop, which a byte would never do.
    for (int value = 0; value < 256; ++value) {
        const auto character = static_cast<char>(value);
        const Byte dtmf = Cov_Chr2Dtmf(character);
        EXPECT_TRUE(dtmf == Erased || Cov_Dtmf2Chr(dtmf) == std::string(1, capital(character))) << value;
        const Byte hex = Cov_Hex2Val(character);
        EXPECT_TRUE(hex == Erased || Tone5_Code2Chr(hex) == capital(character)) << value;
        const Byte message = Cov_Chr2Byte(character);
        EXPECT_TRUE(message == No_Message_Character ||
                    Cov_Byte2Chr(message) == std::string(1, capital(character)))
            << value;

        const std::string shown = Cov_Byte2Chr(static_cast<Byte>(value));
        EXPECT_TRUE(shown.empty() || (shown.size() == 1 && Cov_Chr2Byte(shown[0]) == value)) << value;
    }
    for (int code = -1; code <= 256; ++code) {
        const std::string digit = Cov_Dtmf2Chr(code);
        EXPECT_EQ(digit.empty(), code < 0 || code > 15) << code;
        EXPECT_TRUE(digit.empty() || Cov_Chr2Dtmf(digit[0]) == code) << code;
        EXPECT_EQ(Tone5_Code2Chr(code) == ' ', code < 0 || code > 15) << code;
    }
    int message_characters = 0;
    for (int code = 0; code < 256; ++code)
        message_characters += !Cov_Byte2Chr(static_cast<Byte>(code)).empty();
    // The round trips above would also pass if no code showed anything, so the number of
    // characters is pinned too.
    EXPECT_EQ(message_characters, 10 + 26 + 3);
}

TEST(Five_Tone, Names_And_Texts) {
    EXPECT_EQ(Tone5_Std_Name(8), "PDZVEI");
    EXPECT_EQ(Tone5_Std_Name(15), "");
    EXPECT_EQ(Tone5_Std_Index(" ZVEI1 "), 3);
    // Blanks around a name are ignored, but its case is not.
    EXPECT_FALSE(Tone5_Std_Index("zvei1"));
    EXPECT_EQ(Tone5_Text(11, 0), "   979.8   ");
    EXPECT_EQ(Tone5_Text(2, 15), "   0.0     ");
}

}  // namespace
}  // namespace zarvo
