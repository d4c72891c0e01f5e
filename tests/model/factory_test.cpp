/*
 * Pins the factory defaults byte for byte against rows written out by hand. Each Expect helper
 * fills its own block of rows in an erased image, and the main test compares the sum of them with
 * what Factory_Default produces, so a byte that no helper sets must come out erased. The other
 * tests recompute sample five-tone words, run single defaults over a marker value to see which
 * bytes they leave alone, and check that storing one decode tone or one station name touches
 * nothing else.
 */
#include <gtest/gtest.h>

#include "model/channels.h"
#include "model/fm.h"
#include "model/shared_state.h"
#include "model/tone2.h"
#include "model/tone5.h"
#include "tests/support/bytes.h"

namespace zarvo {
namespace {

// Runs the defaults on a fresh state and returns a copy of its image, so no test sees what another
// has changed.
Image Factory_Image(Pon_Msg message = Pon_Msg::Present) {
    Shared_State state;
    Factory_Default(state, message);
    return state.Edata;
}

void Expect_Channels(Image& image) {
    // Receive frequency, transmit frequency, then two tone words, low byte first. 00 25 50 15 is
    // 155.02500 MHz, and 9E 02 is 0x029E = 670, the tone 67.0.
    image[0] = Row_With(Hex("00 25 50 15 00 25 50 15 9E 02 9E 02 00 00 00 04"));
    image[1] = Row_With(Hex("00 00 61 13 00 00 61 13 E8 03 E8 03 00 00 00 04"));
    image[2] = Row_With(Hex("00 50 39 17 00 50 39 17 F9 04 F9 04 00 00 00 04"));
    image[3] = Row_With(Hex("00 25 00 40 00 25 00 40 F3 07 F3 07 00 00 00 04"));
    image[4] = Row_With(Hex("00 50 99 47 00 50 99 47 FF FF FF FF 00 00 00 04"));
    image[5] = Row_With(Hex("00 00 65 43 00 00 65 43 C7 09 C7 09 00 00 00 04"));
    // D2 00 is 210, a DCS word and not a CTCSS tone in tenths of a hertz: it is the last one,
    // D754I.
    image[6] = Row_With(Hex("00 00 55 15 00 00 55 15 D2 00 D2 00 00 00 00 04"));
    image[199] = Row_With(Hex("00 25 06 48 00 25 06 48 FF FF FF FF 00 00 00 04"));
}

void Expect_Options(Image& image) {
    // Clears these rows to zero first, because option bytes without a value of their own are
    // expected as 0 and not as erased. It has to come before the rows set below.
    for (int row = 224; row <= 235; ++row)
        image[row] = {};
    image[224] = {1, 2, 5, 0, 0, 5, 10, 0, 0, 1, 0, 0, 0, 0, 3, 0};
    image[225] = {0, 0, 0, 0, 0, 0, 0, 10, 0, 1, 199, 5, 0, 0, 1, 0};
    // A plain brace list zero-fills the rest of the row, so the twelve bytes not listed are
    // expected as 0.
    image[226] = {2, 3, 1, 2};
    image[232] = {0, 0, 0, 0, 31, 1};
    // The power-on message, the one row that depends on Pon_Msg; the main test replaces it with
    // zeros for Absent.
    image[236] = Row_With({'W', 'E', 'L', 'C', 'O', 'M', 'K', 'O', 'R', 'V', 'A', 'N'});
    image[237] = Row_With({8, 0, 8, 0, 8});
    image[238] = Row_With({1, 2, 3, 4, 5});
    image[239] = Row_With({9, 8, 7, 6, 5});
    image[240] = {1, 3, 6, 0, 2, 5, 0, 0, 0, 1, 0, 6, 5, 5, 0, 0};
    image[241] = Row_With({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    image[242] = {4, 7, 0, 6, 2, 5, 0, 0, 0, 0, 1, 6, 2, 5, 0, 0};
    image[243] = Row_With({0, 0, 0, 0, 14, 0, 0, 0, 0, 0, 0, 0});
}

// The words that the radio takes each digit's tone from, a row for each standard: the low bytes of the
// whole hertz, their high bytes, then the same of the clock ticks per period less one.
void Expect_Five_Tone_Words(Image& image) {
    // Read one column through all four tables to get a digit. For the first standard's digit 0, BD
    // and 07 make 0x07BD = 1981 Hz, and 8B and 04 make 0x048B = 1163 ticks. A digit that a
    // standard lacks is 00 in all four.
    const char* const tables[4][Tone5::Standard_Count] = {
        {
            "BD 64 AD FB 4E A6 04 68 D3 44 60 A2 C7 DF 3E 1F",  // CCIR1
            "BD 64 AD FB 4E A6 04 68 D3 44 60 A2 C7 DF 3E 1F",
            "BD 64 AD FB 4E A6 04 68 D3 44 1A A2 60 DF 3E 00",
            "60 24 88 F6 78 FA 86 26 D0 98 F0 2A CA 75 28 A8",
            "60 24 88 F6 78 FA 86 26 D0 98 75 2A E4 A8 CA 28",
            "98 CA 24 88 F6 78 FA 86 26 D0 75 00 00 00 60 00",
            "60 24 88 F6 78 FA 86 26 D0 98 CA 2A F0 75 28 A8",
            "98 CA 24 88 F6 78 FA 86 26 D0 39 E4 28 75 60 A8",
            "98 CA 24 88 F6 78 FA 86 26 D0 39 76 28 58 60 00",
            "BD 64 AD FB 4E A6 04 68 D3 44 1F A2 60 DF 3E C7",
            "58 E5 72 FF 8C 19 A6 33 C0 4D 67 81 DA F4 CB 43",
            "D3 87 40 FF C3 8C 59 2A FE D6 00 00 00 00 26 00",
            "90 B9 02 54 AD B9 37 C5 61 08 6C D0 34 98 FC 00",
            "61 77 B9 02 54 AD 10 B9 38 C5 CB 3B 9D 85 0D 86",
            "91 13 A9 3F D5 6B 01 97 2D C3 00 00 00 00 E7 00",
        },
        {
            "07 04 04 04 05 05 06 06 06 07 09 03 08 03 08 04",  // CCIR1
            "07 04 04 04 05 05 06 06 06 07 09 03 08 03 08 04",
            "07 04 04 04 05 05 06 06 06 07 04 03 09 03 08 00",
            "09 04 04 04 05 05 06 07 07 08 0A 03 03 03 0A 02",
            "09 04 04 04 05 05 06 07 07 08 03 03 02 02 03 0A",
            "08 03 04 04 04 05 05 06 07 07 03 00 00 00 09 00",
            "09 04 04 04 05 05 06 07 07 08 03 03 0A 03 0A 02",
            "08 03 04 04 04 05 05 06 07 07 03 02 0A 03 09 02",
            "08 03 04 04 04 05 05 06 07 07 03 03 0A 03 09 00",
            "07 04 04 04 05 05 06 06 06 07 04 03 09 03 08 08",
            "02 02 03 03 04 05 05 06 06 07 08 09 07 08 01 04",
            "03 03 03 02 02 02 02 02 01 01 00 00 00 00 04 00",
            "01 02 03 03 03 04 05 05 06 07 07 07 08 08 08 00",
            "06 02 02 03 03 03 04 04 05 05 07 02 08 09 07 0A",
            "02 03 03 04 04 05 06 06 07 07 00 00 00 00 01 00",
        },
        {
            "8B 01 84 0F A0 39 D8 7C 26 D6 BF AD 01 14 43 87",  // CCIR1
            "8B 01 84 0F A0 39 D8 7C 26 D6 BF AD 01 14 43 87",
            "8B 01 84 0F A0 39 D8 7C 26 D6 92 AD BF 14 43 00",
            "BF 7D C2 16 6D E1 63 EB 7F 17 36 1C 47 2B 76 3C",
            "BF 7D C2 16 6D E1 63 EB 7F 17 2B 1C 29 3C 47 76",
            "17 47 7D C2 16 6D E1 63 EB 7F 2B 00 00 00 BF 00",
            "BF 7D C2 16 6D E1 63 EB 7F 17 47 1C 36 2B 76 3C",
            "17 47 7D C2 16 6D E1 63 EB 7F E8 29 76 2B BF 3C",
            "17 47 7D C2 16 6D E1 63 EB 7F E8 28 76 83 BF 00",
            "8B 01 84 0F A0 39 D8 7C 26 D6 87 AD BF 14 43 01",
            "FF 25 34 CC BB E5 39 AB 35 D0 2F B2 7A ED 9B 3F",
            "2F F7 CF BA B8 CD F9 3E 9F 1D 00 00 00 00 77 00",
            "7F E9 B0 90 90 71 BD 17 82 FF BC 7F 49 17 E9 00",
            "82 43 E9 B0 90 90 A7 71 BC 17 82 C3 14 B1 FC 57",
            "B0 6D 99 46 45 7C DA 55 E5 87 00 00 00 00 76 00",
        },
        {
            "04 08 07 07 06 06 05 05 05 04 03 09 04 09 04 08",  // CCIR1
            "04 08 07 07 06 06 05 05 05 04 03 09 04 09 04 08",
            "04 08 07 07 06 06 05 05 05 04 08 09 03 09 04 00",
            "03 08 07 07 06 05 05 04 04 04 03 0B 09 0A 03 0D",
            "03 08 07 07 06 05 05 04 04 04 0A 0B 0C 0D 09 03",
            "04 09 08 07 07 06 05 05 04 04 0A 00 00 00 03 00",
            "03 08 07 07 06 05 05 04 04 04 09 0B 03 0A 03 0D",
            "04 09 08 07 07 06 05 05 04 04 0A 0C 03 0A 03 0D",
            "04 09 08 07 07 06 05 05 04 04 0A 0A 03 0A 03 00",
            "04 08 07 07 06 06 05 05 05 04 08 09 03 09 04 04",
            "0E 0C 0A 08 07 06 06 05 05 04 04 03 04 03 13 08",
            "09 09 0A 0B 0C 0D 0E 10 11 13 00 00 00 00 08 00",
            "16 0C 0B 0A 09 07 06 06 05 04 04 04 04 04 03 00",
            "05 0E 0C 0B 0A 09 08 07 06 06 04 0F 04 03 04 03",
            "0D 0B 09 08 07 06 05 05 04 04 00 00 00 00 12 00",
        },
    };
    // The tables lie 16 rows apart but hold 15 standards, so the last row of each block (527, 543,
    // 559 and 575) stays erased.
    for (int table = 0; table < 4; ++table)
        for (int standard = 0; standard < Tone5::Standard_Count; ++standard)
            image[512 + 16 * table + standard] = Row_With(Hex(tables[table][standard]));
}

void Expect_Five_Tone(Image& image) {
    Expect_Five_Tone_Words(image);
    const Byte periods[] = {8, 5, 5, 5, 5, 5, 5, 5, 5, 2, 1, 8, 5, 5, 2};
    // Rows 576 to 590, one for each standard, which differ only in their first byte. Row 591 after
    // them is not set.
    for (int standard = 0; standard < 15; ++standard)
        image[576 + standard] = Row_With({periods[standard], 10, 14});
    image[592] = {1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 0};
    image[606] = {2, 3, 4, 5, 6, 4, 5, 6, 7, 8, 6, 7, 8, 9, 0, 14};
    image[607] = Row_With({20, 20, 20, 0, 255, 255, 255, 255, 0, 1, 6, 59});
}

void Expect_Dtmf(Image& image) {
    // DTMF code 10 is the digit 0, so this row reads 20202.
    image[656] = Row_With({2, 10, 2, 10, 2});
    image[670] = Row_With({3, 10, 3, 10, 3});
    image[671] = Row_With({3, 3});
    // Fills rows 672 to 677, just past the row set above, with 7 and the code twice: 711, 722 and
    // so on to 766.
    for (Byte code = 1; code <= 6; ++code)
        image[671 + code] = Row_With({7, code, code});
    image[685] = Row_With({6, 1, 5, 2, 4});
    image[686] = Row_With({6, 2, 9, 3, 8});
    image[687] = Row_With({1, 31, 3, 0, 11, 12, 4, 79});
}

void Expect_Two_Tone(Image& image) {
    // Two tones in whole hertz, low byte first, at bytes 0 and 8: BD 07 is 1981 and 64 04 is 1124.
    // The six bytes between them stay FF.
    image[720] = Row_With(Hex("BD 07 FF FF FF FF FF FF 64 04"));
    image[721] = Row_With(Hex("4E 05 FF FF FF FF FF FF A6 05"));
    image[722] = Row_With(Hex("04 06 FF FF FF FF FF FF 68 06"));
    image[731] = Row_With(Hex("98 08 FF FF FF FF FF FF CA 03"));
    image[732] = Row_With(Hex("24 04 FF FF FF FF FF FF 88 04"));
    image[733] = Row_With(Hex("78 05 FF FF FF FF FF FF FA 05"));
    image[734] = Row_With(Hex("86 06 FF FF FF FF FF FF 26 07"));
    image[735] = Row_With({60, 60, 30});
    image[736] = image[737] = image[749] = Row_With({0, 1, 1, 4, 2, 2, 8, 3, 3, 9, 0, 4});
    image[750] = Row_With({9, 0, 4, 8, 3, 3, 4, 2, 2, 0, 1, 1});
    // Four tones in hertz, then their four tick counts. These are rounded and not reduced by one:
    // 1124 Hz is about 2049.8 ticks, stored here as 02 08 = 2050, while the five-tone words hold
    // 2049 for the same tone.
    image[752] = Row_With(Hex("BD 07 64 04 AD 04 FB 04 8B 04 02 08 85 07 0F 07"));
    image[753] = Row_With(Hex("4E 05 A6 05 04 06 68 06 A1 06 39 06 D8 05 7D 05"));
    image[765] = Row_With(Hex("98 08 CA 03 24 04 88 04 17 04 47 09 7E 08 C2 07"));
    image[766] = Row_With(Hex("78 05 FA 05 86 06 26 07 6E 06 E2 05 64 05 EB 04"));
    image[767] = Row_With({59});
}

void Expect_FM(Image& image) {
    // A record without a station still has eight zero bytes at its start. The stations below
    // overwrite theirs, so this loop must run first.
    for (int row = 768; row <= 783; ++row)
        image[row] = Row_With({0, 0, 0, 0, 0, 0, 0, 0});
    // The first four bytes are the decimal digits of the frequency down to tenths of a megahertz,
    // so 0, 8, 8, 9 is 88.9. The name follows from byte 8 in ASCII.
    image[768] = Row_With({0, 8, 8, 9, 0, 0, 0, 0, 75, 86, 78, 69, 87});
    image[769] = Row_With({0, 9, 0, 4, 0, 0, 0, 0, 67, 67, 84, 86, 49});
    image[771] = Row_With({0, 9, 2, 3, 0, 0, 0, 0, 74, 84, 90, 83, 50});
    image[773] = Row_With({0, 9, 5, 5, 0, 0, 0, 0, 75, 86, 66, 66, 67});
    image[775] = Row_With({0, 9, 6, 9, 0, 0, 0, 0, 67, 67, 84, 86, 52});
    image[777] = Row_With({0, 9, 8, 3, 0, 0, 0, 0, 70, 74, 81, 88});
    image[779] = Row_With({1, 0, 3, 9, 0, 0, 0, 0, 67, 67, 84, 86, 54});
    image[781] = Row_With({1, 0, 0, 7, 0, 0, 0, 0, 68, 78, 90, 83, 51});
    image[783] = Row_With({1, 0, 5, 9, 0, 0, 0, 0, 67, 67, 84, 86, 57});
}

TEST(Factory, The_Image_Byte_For_Byte) {
    Image expected;
    Erase(expected);
    // The helpers write separate rows, so their order does not matter.
    for (const auto expect :
         {Expect_Channels, Expect_Options, Expect_Five_Tone, Expect_Dtmf, Expect_Two_Tone, Expect_FM})
        expect(expected);
    // Changed yields only the bytes that differ, with their row and position, so a failure names
    // them instead of printing two whole images.
    EXPECT_EQ(Changed(expected, Factory_Image()), Changes{});

    // Without the message the row is zero, not erased, and nothing else may differ.
    expected[236] = {};
    EXPECT_EQ(Changed(expected, Factory_Image(Pon_Msg::Absent)), Changes{});
}

TEST(Factory, Five_Tone_Words_Are_Whole_Hertz_And_Ticks_Less_One) {
    // Both 2400 Hz with 959 and 400 Hz with 5759 come to 2,304,000 ticks a second once the one is
    // added back. The pair of zeros is a digit that its standard lacks, which must not lead to a
    // division by zero.
    const struct {
        int standard, digit, hertz, divider;
    } cases[] = {{0, 0, 1981, 1163}, {0, 1, 1124, 2049},  {2, 15, 0, 0},     {3, 0, 2400, 959},
                 {11, 0, 979, 2351}, {10, 14, 459, 5019}, {12, 0, 400, 5759}};
    const Image image = Factory_Image();
    for (const auto& test : cases) {
        // Joins the low byte with the high byte 16 rows further on: 189 + 256 * 7 = 1981.
        const auto word = [&](int low_row) {
            return image[low_row + test.standard][test.digit] +
                   256 * image[low_row + 16 + test.standard][test.digit];
        };
        EXPECT_EQ(word(512), test.hertz);
        EXPECT_EQ(word(544), test.divider);
    }
    for (const int row : {527, 543, 559, 575})
        EXPECT_TRUE(Is_Erased(image[row]));
}

TEST(Factory, Defaults_Keep_The_Bytes_That_Have_No_Factory_Value) {
    Image image;
    // A marker that is neither 0 nor the erased value, so a byte still at 77 was left alone by the
    // defaults, and a 0 was written by them.
    image.fill(Row_With({}, 77));
    Opt_Default(image, Pon_Msg::Absent);
    Tone5_Default(image);
    Chann_Default(image);

    for (const int slot : {4, 16, 17, 18, 28, 41, 45, 131, 134, 191, 192, 207})
        EXPECT_EQ(Opt_Data(image, slot).Get(), 77) << slot;
    for (const int slot : {3, 7, 10, 13, 20, 21, 24, 36, 40, 44})
        EXPECT_EQ(Opt_Data(image, slot).Get(), 0) << slot;
    // The last byte of each of these rows lies beyond what the defaults write there, so a default
    // that stored a whole row would fail here.
    for (const int row : {241, 243, 256, 576, 591})
        EXPECT_EQ(image[row][15], 77) << row;
}

// The two-tone editor stores each decode tone that the user types this way, at the ends of its range too.
TEST(Factory, A_Decode_Tone_And_A_Station_Name_Change_Only_Their_Own_Bytes) {
    Image before;
    before.fill(Row_With({}, 77));
    Image image = before;
    // Tone 2 of record 5 is in row 757, its hertz at bytes 4 and 5 and its ticks at bytes 12 and
    // 13. The ticks must round to 768, bytes 00 03; cutting off the fraction would give 767, bytes
    // FF 02.
    Tone2_Freq2Dat(image, 5, 2, 3000);  // 767.9996 ticks
    Tone2_Freq2Dat(image, 6, 3, 300);   // 7679.996 ticks
    // The blanks around the name are dropped, and the bytes after its two letters keep their 77
    // rather than being padded.
    FM_Name2Dat("  AB  ", FM_Rec(image, 3));
    EXPECT_EQ(Changed(before, image), (Changes{{{757, 4}, 0xB8},
                                               {{757, 5}, 0x0B},
                                               {{757, 12}, 0x00},
                                               {{757, 13}, 0x03},
                                               {{758, 6}, 0x2C},
                                               {{758, 7}, 0x01},
                                               {{758, 14}, 0x00},
                                               {{758, 15}, 0x1E},
                                               {{771, 8}, 'A'},
                                               {{771, 9}, 'B'}}));
}

}  // namespace
}  // namespace zarvo
