/*
 * Converts between clock times and second counts from two fixed epochs, and turns times into text.
 * For text, the time is shifted by the caller's offset and split into calendar fields, a culture
 * is looked up by name, and one pattern interpreter writes the fields with that culture's names.
 * The culture tables are constant and nothing is cached, so the same arguments give the same text.
 * The device's offset and culture are read separately, and it is for the caller to pass them in.
 */
#include "engine/storage/Dates.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <ctime>

namespace Engine {
namespace {

using namespace std::chrono;

constexpr sys_days kEpoch2015 = sys_days(year(2015) / January / 1);
constexpr sys_days kEpoch2000 = sys_days(year(2000) / January / 1);

// The texts are views of string literals, so a Culture can be a compile-time constant and be
// handed out by reference. Month arrays are indexed by month - 1, day arrays by weekday with
// Sunday as 0.
struct Culture {
    std::string_view name;
    std::string_view shortDate;
    std::string_view shortTime;
    std::string_view am;
    std::string_view pm;
    std::array<std::string_view, 12> months;
    std::array<std::string_view, 12> monthsShort;
    std::array<std::string_view, 7> days;  // Sunday first
    std::array<std::string_view, 7> daysShort;
};

constexpr std::array<std::string_view, 12> kEnglishMonths = {"January",   "February", "March",    "April",
                                                             "May",       "June",     "July",     "August",
                                                             "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 12> kEnglishMonthsShort = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> kEnglishDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                          "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> kEnglishDaysShort = {"Sun", "Mon", "Tue", "Wed",
                                                               "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kJapaneseMonths = {"1月", "2月", "3月", "4月",  "5月",  "6月",
                                                              "7月", "8月", "9月", "10月", "11月", "12月"};

// The fallback when no table entry matches by full name or by language.
constexpr Culture kInvariant = {
    "",           "MM/dd/yyyy",     "HH:mm", "AM", "PM", kEnglishMonths, kEnglishMonthsShort,
    kEnglishDays, kEnglishDaysShort};
// Order matters: a language without a matching region takes the first entry for that language, so
// "en" gives en-US.
constexpr std::array<Culture, 3> kCultures = {{
    {"en-US", "M/d/yyyy", "h:mm tt", "AM", "PM", kEnglishMonths, kEnglishMonthsShort, kEnglishDays,
     kEnglishDaysShort},
    {"en-GB", "dd/MM/yyyy", "HH:mm", "am", "pm", kEnglishMonths, kEnglishMonthsShort, kEnglishDays,
     kEnglishDaysShort},
    {"ja-JP",
     "yyyy/MM/dd",
     "H:mm",
     "午前",
     "午後",
     kJapaneseMonths,
     kJapaneseMonths,
     {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"},
     {"日", "月", "火", "水", "木", "金", "土"}},
}};

// "ja_JP.UTF-8@x" -> "ja-jp"
std::string NormaliseCultureName(std::string_view name) {
    // find gives npos when the character is absent, the largest value, so min picks whichever mark
    // comes first, and substr keeps the whole name if there is neither.
    name = name.substr(0, std::min(name.find('.'), name.find('@')));
    std::string out;
    for (const char c : name) {
        // tolower needs a value in the range of unsigned char; a negative char would be undefined
        // behaviour.
        out += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Tries the full name, then the part before '-'. "en_AU.UTF-8" becomes "en-au", matches no entry,
// and then takes en-US through "en"; "fr-FR" matches neither way and gets the invariant culture.
// The reference stays valid for the whole run of the program.
const Culture& FindCulture(std::string_view name) {
    const std::string wanted = NormaliseCultureName(name);
    for (const Culture& culture : kCultures) {
        if (EqualsIgnoringCase(culture.name, wanted)) {
            return culture;
        }
    }
    const std::string_view language = std::string_view(wanted).substr(0, wanted.find('-'));
    for (const Culture& culture : kCultures) {
        if (!language.empty() &&
            EqualsIgnoringCase(culture.name.substr(0, culture.name.find('-')), language)) {
            return culture;
        }
    }
    return kInvariant;
}

struct CivilTime {
    int year;
    unsigned month;    // 1-12
    unsigned day;      // 1-31
    unsigned weekday;  // 0 = Sunday
    int hour;
    int minute;
    int second;
};

// Adds the offset before splitting, so the date and weekday are the local ones: 2024-01-05 23:30
// UTC with +9 h gives Saturday 2024-01-06 08:30. Rounding is down, not towards zero, so times
// before 1970 also land on the right day and the clock part stays between 0 and 24 hours.
CivilTime ToCivil(TimePoint time, seconds utcOffset) {
    const auto local = floor<seconds>(time) + utcOffset;
    const sys_days date = floor<days>(local);
    const year_month_day ymd(date);
    const hh_mm_ss<seconds> clock(local - date);
    return CivilTime{static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()),
                     static_cast<unsigned>(ymd.day()),
                     weekday(date).c_encoding(),
                     static_cast<int>(clock.hours().count()),
                     static_cast<int>(clock.minutes().count()),
                     static_cast<int>(clock.seconds().count())};
}

// Padding counts digits only and the sign goes in front: 7 with two digits gives "07", -5 with
// four gives "-0005". Longer numbers are not cut.
void AppendNumber(std::string& out, long long value, int minDigits) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    if (value < 0) {
        out += '-';
    }
    out += digits;
}

// The first character of a UTF-8 text (one code point).
std::string_view FirstCharacter(std::string_view text) {
    if (text.empty()) {
        return text;
    }
    // Continuation bytes have the form 10xxxxxx, so taking bytes while they match keeps a
    // multi-byte character whole: "午前" gives the three bytes of "午".
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        ++length;
    }
    return text.substr(0, length);
}

// Reads the pattern from left to right, treating a run of one repeated letter as a single field
// whose length selects the form. "MMMM dd, yyyy" on 5 January 2024 gives "January 05, 2024" with
// English names. Quotes, backslash and '%' are handled before runs are counted, so they never
// reach the switch.
std::string Format(const CivilTime& t, std::string_view pattern, const Culture& culture) {
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            // The closing mark must be the same kind as the opening one, so "it's" in double
            // quotes keeps its apostrophe. Without a closing mark, the rest of the pattern is
            // copied.
            const std::size_t close = pattern.find(c, i + 1);
            const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            out += pattern.substr(i + 1, end - i - 1);
            i = end == pattern.size() ? end : end + 1;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < pattern.size()) {
                out += pattern[i + 1];
            }
            // A backslash at the very end moves i past the size, which ends the loop without
            // copying anything.
            i += 2;
            continue;
        }
        if (c == '%') {
            // Only the '%' itself is skipped; the letter after it is read as usual in the next
            // round.
            ++i;
            continue;
        }
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) {
            ++run;
        }
        const int count = static_cast<int>(run);
        switch (c) {
            case 'y':
                // One or two letters show the year within its century: 2005 gives "5" for y and
                // "05" for yy. From three letters on the full year is written, padded to the run's
                // length.
                if (count <= 2) {
                    AppendNumber(out, t.year % 100, count);
                } else {
                    AppendNumber(out, t.year, count);
                }
                break;
            case 'M':
                if (count >= 4) {
                    out += culture.months[t.month - 1];
                } else if (count == 3) {
                    out += culture.monthsShort[t.month - 1];
                } else {
                    AppendNumber(out, t.month, count);
                }
                break;
            case 'd':
                if (count >= 4) {
                    out += culture.days[t.weekday];
                } else if (count == 3) {
                    out += culture.daysShort[t.weekday];
                } else {
                    AppendNumber(out, t.day, count);
                }
                break;
            case 'H':
                // Longer runs count as two digits, and the whole run is still consumed: "HHH"
                // prints like "HH".
                AppendNumber(out, t.hour, std::min(count, 2));
                break;
            case 'h':
                // On the 12-hour clock both 0 and 12 show as 12, and 13 shows as 1.
                AppendNumber(out, t.hour % 12 == 0 ? 12 : t.hour % 12, std::min(count, 2));
                break;
            case 'm':
                AppendNumber(out, t.minute, std::min(count, 2));
                break;
            case 's':
                AppendNumber(out, t.second, std::min(count, 2));
                break;
            case 't': {
                // Midnight (hour 0) falls under am and noon (hour 12) under pm.
                const std::string_view designator = t.hour < 12 ? culture.am : culture.pm;
                out += count == 1 ? FirstCharacter(designator) : designator;
                break;
            }
            default:
                // The whole run is copied because i moves past all of it below. '/' and ':' also
                // come here, so they do not vary with the culture.
                out.append(run, c);
        }
        i += run;
    }
    return out;
}

}  // namespace

// Rounding down keeps the count consistent across the epoch: half a second before it gives -1,
// where truncation would give 0.
std::int64_t SecondsSince2015(TimePoint time) {
    // Whole seconds first: subtracting the epoch in clock ticks could overflow near the clock's ends.
    return (floor<seconds>(time) - kEpoch2015).count();
}

// For the same time this is 473385600 more than SecondsSince2015, the 5479 days between the
// epochs.
std::int64_t SecondsSince2000Utc(TimePoint time) {
    return (floor<seconds>(time) - kEpoch2000).count();
}

namespace {

// The clock's tick holds only about 292 years either side of 1970, so counts beyond what the epoch
// plus the count can show are clamped to the clock's first or last whole second.
TimePoint TimeFromSecondsSince(sys_days epoch, std::int64_t count) {
    // Rounding inwards at both ends (up for the earliest, down for the latest) keeps the
    // conversion back to ticks within the clock's range.
    const std::int64_t earliest = ceil<seconds>(TimePoint::min()).time_since_epoch().count();
    const std::int64_t latest = floor<seconds>(TimePoint::max()).time_since_epoch().count();
    const std::int64_t base = sys_seconds(epoch).time_since_epoch().count();
    // The count is compared with the limits less base, not added first, because base + count could
    // overflow for a count near the ends of int64. With the 2015 epoch, a count of 0 gives base
    // itself, 1420070400.
    const std::int64_t since1970 = count < earliest - base ? earliest
                                   : count > latest - base ? latest
                                                           : base + count;
    return TimePoint(duration_cast<system_clock::duration>(seconds(since1970)));
}

}  // namespace

TimePoint TimeFromSecondsSince2015(std::int64_t count) {
    return TimeFromSecondsSince(kEpoch2015, count);
}

TimePoint TimeFromSecondsSince2000Utc(std::int64_t count) {
    return TimeFromSecondsSince(kEpoch2000, count);
}

// Pass the time being shown, not the current time, since daylight saving may differ between them.
// tm_gmtoff is in seconds and positive east of UTC, so Japan gives 32400. A failed conversion
// falls back to UTC.
seconds DeviceUtcOffset(TimePoint time) {
    const std::time_t t = system_clock::to_time_t(time);
    std::tm local{};
    if (::localtime_r(&t, &local) == nullptr) {
        return seconds(0);
    }
    return seconds(local.tm_gmtoff);
}

std::string DeviceCulture() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, so the next one is tried.
        if (value == nullptr || *value == '\0') {
            continue;
        }
        const std::string_view text(value);
        // This ends the search: LC_ALL=C gives "" even when LANG names a culture. "C.UTF-8" is
        // covered by the prefix test.
        if (text == "C" || text == "POSIX" || text.starts_with("C.")) {
            return {};
        }
        // Drops the encoding and modifier but keeps the case, so "en_GB.UTF-8" becomes "en-GB".
        // The name need not be a supported culture; the formatting functions choose the fallback.
        std::string name(text.substr(0, std::min(text.find('.'), text.find('@'))));
        std::replace(name.begin(), name.end(), '_', '-');
        return name;
    }
    return {};
}

std::string FormatShortDate(TimePoint time, std::string_view culture, seconds utcOffset) {
    const Culture& info = FindCulture(culture);
    return Format(ToCivil(time, utcOffset), info.shortDate, info);
}

std::string FormatShortTime(TimePoint time, std::string_view culture, seconds utcOffset) {
    const Culture& info = FindCulture(culture);
    return Format(ToCivil(time, utcOffset), info.shortTime, info);
}

// Both halves use the same time and offset, so they cannot fall on different sides of midnight. In
// en-US the result looks like "1/5/2024 3:07 PM".
std::string FormatShortDateTime(TimePoint time, std::string_view culture, seconds utcOffset) {
    return FormatShortDate(time, culture, utcOffset) + " " + FormatShortTime(time, culture, utcOffset);
}

// The culture supplies names and designators only, and the order of fields comes from the pattern.
// An empty pattern gives empty text; the default pattern is not filled in here.
std::string FormatDatePattern(TimePoint time, std::string_view pattern, std::string_view culture,
                              seconds utcOffset) {
    return Format(ToCivil(time, utcOffset), pattern, FindCulture(culture));
}

}  // namespace Engine
