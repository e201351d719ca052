/*
 * Checks the conversion between clock times and whole seconds counted from 2015 and 2000, and the
 * writing of dates as text by culture. The formatting functions take the UTC offset as an
 * argument, so the expected texts do not depend on the machine's time zone. Counts that the clock
 * cannot hold must stop at its ends instead of overflowing.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/storage/Dates.h"

using namespace Engine;
using namespace std::chrono;

namespace {

// Builds a time from calendar fields read as UTC.
TimePoint Utc(int y, unsigned m, unsigned d, int hour = 0, int minute = 0, int second = 0) {
    return sys_days(year(y) / month(m) / day(d)) + hours(hour) + minutes(minute) + seconds(second);
}

// With no offset, the text shows the same fields that were given to Utc.
constexpr seconds kUtc{0};

}  // namespace

TEST(Dates, CountsWholeSecondsFromTheTwoEpochs) {
    EXPECT_EQ(SecondsSince2015(Utc(2015, 1, 1, 0, 0, 10)), 10);
    EXPECT_EQ(SecondsSince2015(Utc(2015, 1, 1, 0, 0, 10) + milliseconds(999)), 10);
    // Counts round down, not toward zero: one millisecond before the epoch is already -1.
    EXPECT_EQ(SecondsSince2015(Utc(2015, 1, 1) - milliseconds(1)), -1);
    EXPECT_EQ(SecondsSince2015(Utc(2016, 1, 1)), 365 * 86400);
    EXPECT_EQ(SecondsSince2000Utc(Utc(2000, 1, 2)), 86400);
    // The epochs are 15 years apart: 15 * 365 days plus the leap days of 2000, 2004, 2008 and 2012
    // make 5479 days, times 86400 seconds.
    EXPECT_EQ(SecondsSince2000Utc(Utc(2015, 1, 1)) - SecondsSince2015(Utc(2015, 1, 1)), 473385600);
    EXPECT_EQ(TimeFromSecondsSince2015(10), Utc(2015, 1, 1, 0, 0, 10));
    EXPECT_EQ(TimeFromSecondsSince2000Utc(SecondsSince2000Utc(Utc(2031, 7, 9, 4, 5, 6))),
              Utc(2031, 7, 9, 4, 5, 6));
}

TEST(Dates, CountsBeyondTheClockAreClampedToItsEnds) {
    // Rounding inward keeps both ends inside the clock's range and on whole seconds, the only
    // values a count can give.
    const TimePoint clockEnd = floor<seconds>(TimePoint::max());
    const TimePoint clockStart = ceil<seconds>(TimePoint::min());
    // 2^40 seconds are about 34,800 years: the count fits in 64 bits, but not once it is turned
    // into the clock's finer ticks.
    for (const std::int64_t huge : {std::numeric_limits<std::int64_t>::max(), std::int64_t{1} << 40}) {
        EXPECT_EQ(TimeFromSecondsSince2015(huge), clockEnd) << huge;
        EXPECT_EQ(TimeFromSecondsSince2000Utc(huge), clockEnd) << huge;
        EXPECT_EQ(TimeFromSecondsSince2015(-huge), clockStart) << huge;
    }
    // The smallest value has no positive counterpart, so the negated values above cannot reach it.
    EXPECT_EQ(TimeFromSecondsSince2015(std::numeric_limits<std::int64_t>::min()), clockStart);
    // Counting back from the clock's ends and writing them as text stays in range too.
    EXPECT_EQ(TimeFromSecondsSince2015(SecondsSince2015(clockEnd)), clockEnd);
    EXPECT_EQ(TimeFromSecondsSince2000Utc(SecondsSince2000Utc(clockStart)), clockStart);
    // The clock ends late on 11 April 2262 in UTC, so nine hours more give the 12th.
    EXPECT_EQ(FormatShortDate(clockEnd, "ja-JP", hours(9)), "2262/04/12");
}

TEST(Dates, ShortDatesAndTimesFollowTheCulture) {
    const TimePoint afternoon = Utc(2024, 1, 5, 15, 7, 9);  // a Friday
    const TimePoint morning = Utc(2024, 11, 25, 0, 5, 0);
    // The rows differ in order, padding and clock: five past midnight is 12:05 AM, 0:05 or 00:05.
    // fr-FR gets the same formats as the empty culture.
    const struct {
        const char* culture;
        const char* date;
        const char* dateTime;
        const char* morningTime;
    } cases[] = {
        {"en-US", "1/5/2024", "1/5/2024 3:07 PM", "12:05 AM"},
        {"ja-JP", "2024/01/05", "2024/01/05 15:07", "0:05"},
        {"en-GB", "05/01/2024", "05/01/2024 15:07", "00:05"},
        {"", "01/05/2024", "01/05/2024 15:07", "00:05"},
        {"fr-FR", "01/05/2024", "01/05/2024 15:07", "00:05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatShortDate(afternoon, c.culture, kUtc), c.date) << c.culture;
        EXPECT_EQ(FormatShortDateTime(afternoon, c.culture, kUtc), c.dateTime) << c.culture;
        EXPECT_EQ(FormatShortTime(morning, c.culture, kUtc), c.morningTime) << c.culture;
    }
    // Letter case, an underscore and an encoding suffix make no difference, and the language alone
    // is enough.
    for (const char* sameAsJapan : {"ja_JP.UTF-8", "JA-jp", "ja"}) {
        EXPECT_EQ(FormatShortDate(afternoon, sameAsJapan, kUtc), "2024/01/05") << sameAsJapan;
    }
    EXPECT_EQ(FormatShortDate(afternoon, "en", kUtc), "1/5/2024");
}

TEST(Dates, CustomPatterns) {
    const TimePoint t = Utc(2024, 1, 5, 15, 7, 9);
    // The number of letters sets the form: M is 1, MMM is Jan, and yyyyy pads the year to 02024.
    // Quotes and a backslash keep text literal, an unclosed quote runs to the end, and a percent
    // sign is dropped. A single t takes the first character of the marker, not its first byte.
    const struct {
        const char* pattern;
        const char* culture;
        const char* expected;
    } cases[] = {
        {kDefaultDatePattern.data(), "en-US", "January 05, 2024"},
        {kDefaultDatePattern.data(), "ja-JP", "1月 05, 2024"},
        {"yyyy-MM-dd HH:mm:ss", "en-US", "2024-01-05 15:07:09"},
        {"yy y yyyyy M d H h m s", "en-US", "24 24 02024 1 5 15 3 7 9"},
        {"dddd, MMM d", "en-US", "Friday, Jan 5"},
        {"ddd dddd MMM tt t", "ja-JP", "金 金曜日 1月 午後 午"},
        {"hh:mm tt", "en-US", "03:07 PM"},
        {"'Day' d \\d \"at\" H%", "en-US", "Day 5 d at 15"},
        {"'unclosed", "en-US", "unclosed"},
        {"yyyy年M月d日", "ja-JP", "2024年1月5日"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDatePattern(t, c.pattern, c.culture, kUtc), c.expected) << c.pattern;
    }
}

TEST(Dates, TheOffsetMovesTheWallClock) {
    const TimePoint evening = Utc(2024, 12, 31, 20, 30);
    // 20:30 plus nine hours is 5:30 on the next day, which here also changes the month and the
    // year.
    EXPECT_EQ(FormatShortDateTime(evening, "ja-JP", hours(9)), "2025/01/01 5:30");
    EXPECT_EQ(FormatShortDateTime(evening, "en-US", -hours(5)), "12/31/2024 3:30 PM");
    const TimePoint now = system_clock::now();
    const seconds offset = DeviceUtcOffset(now);
    // The machine's zone is unknown, so only a bound can be checked; zones in use run from -12 to
    // +14 hours.
    EXPECT_LE(abs(offset), hours(15));
}
