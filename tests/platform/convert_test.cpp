/*
 * Checks the conversions in platform/convert. val reads a leading number from text, and cint
 * rounds a double to a 16-bit integer. cintText converts a whole text to an integer, and
 * dateFromText parses a month, day and four-digit year. Each refusal is checked by the number of
 * the VError it throws, which errorNumber captures, so a wrong error kind fails the test just as a
 * missing one does.
 */
#include "platform/convert.h"
#include "platform/error.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using vp::VError;

// Runs f and returns the number of the VError it throws, or 0 when f returns normally; any other
// exception is not caught here and fails the test.
int errorNumber(const std::function<void()>& f)
{
    try {
        f();
    } catch (const VError& e) {
        return e.number();
    }
    return 0;
}

TEST(Val, ReadsTheNumberAtTheStartSkippingBlanks)
{
    // Blanks anywhere inside the number are skipped, so "7 1/2" reads as 71 and stops at the
    // slash, and "- 4" reads as -4; "2E", with no exponent digits, still reads 2.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12", 12},  {" 1 2", 12}, {"7 1/2", 71},  {"12.5", 12.5}, {"abc", 0}, {"", 0},
        {"-3", -3},  {"  ", 0},    {"1996", 1996}, {"P", 0},       {"5x", 5},  {".5", 0.5},
        {"- 4", -4}, {"1e2", 100}, {"2E", 2},      {"3 0 0", 300}, {"-", 0},   {"+7", 7},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(vp::val(c.text), c.value) << '"' << c.text << '"';
}

TEST(Cint, RoundsHalvesToEvenAndRefusesWhatDoesNotFitSixteenBits)
{
    EXPECT_EQ(vp::cint(2.5), 2);
    EXPECT_EQ(vp::cint(3.5), 4);
    EXPECT_EQ(vp::cint(-2.5), -2);
    EXPECT_EQ(vp::cint(2.6), 3);
    EXPECT_EQ(vp::cint(32767), 32767);
    EXPECT_EQ(vp::cint(-32768), -32768);
    // Halves round to even: -32768.5 rounds to -32768 and still fits, while 32767.5 rounds to
    // 32768 and overflows.
    EXPECT_EQ(vp::cint(-32768.5), -32768);
    EXPECT_EQ(errorNumber([] { vp::cint(32767.5); }), vp::err::Overflow);
    EXPECT_EQ(errorNumber([] { vp::cint(-32769); }), vp::err::Overflow);
    EXPECT_EQ(errorNumber([] { vp::cint(1e10); }), vp::err::Overflow);
}

TEST(CintText, ConvertsNumberCaptionsAndRefusesOtherTexts)
{
    EXPECT_EQ(vp::cintText("18"), 18);
    EXPECT_EQ(vp::cintText(" 18 "), 18);
    EXPECT_EQ(vp::cintText("-7"), -7);
    EXPECT_EQ(vp::cintText("4.5"), 4);
    for (const char* bad : {"", " ", "abc", "1 8", "18x", "Job# 3"})
        EXPECT_EQ(errorNumber([&] { vp::cintText(bad); }), vp::err::TypeMismatch) << '"' << bad << '"';
    EXPECT_EQ(errorNumber([] { vp::cintText("40000"); }), vp::err::Overflow);
}

TEST(DateFromText, ReadsMonthDayAndFourDigitYear)
{
    EXPECT_EQ(vp::dateFromText("MAR 5, 1997"), QDate(1997, 3, 5));
    EXPECT_EQ(vp::dateFromText("JAN 11, 1996"), QDate(1996, 1, 11));
    EXPECT_EQ(vp::dateFromText("dec 31, 1997"), QDate(1997, 12, 31));
    EXPECT_EQ(vp::dateFromText("FEB 29, 1996"), QDate(1996, 2, 29));
    EXPECT_EQ(vp::dateFromText("JUN 05, 1995"), QDate(1995, 6, 5));
    EXPECT_EQ(vp::dateFromText("FEB 1, 1998"), QDate(1998, 2, 1));
}

TEST(DateFromText, RefusesTextsThatAreNoDate)
{
    for (const char* bad : {"FEB 30, 1996", "FEB 29, 1997", "JAN 11,", "MAR 5, P", "JAN 1, 96", "JAN 0, 1996",
                            "XYZ 1, 1996", "", "JAN, 1996", "1, 1996", "JAN 1 1996", "JAN 1, 19967"})
        EXPECT_EQ(errorNumber([&] { vp::dateFromText(bad); }), vp::err::TypeMismatch) << '"' << bad << '"';
}

} // namespace
