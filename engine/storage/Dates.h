#pragma once
// Date arithmetic and date text for save labels and time stamps.
//
// Times are std::chrono::system_clock points (UTC). Text is produced for a wall-clock offset from UTC that
// the caller passes: DeviceUtcOffset(time) for the device's local time, or 0s for UTC (deterministic tests).
// Cultures are named like "en-US"; supported are "en-US", "en-GB" and "ja-JP" (a bare "en" or "ja" picks
// the first, "_" works like "-", case is ignored); any other name, or "", uses the invariant culture.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

using TimePoint = std::chrono::system_clock::time_point;

// Whole seconds (rounded down) from 2015-01-01 00:00:00 UTC; negative before it.
std::int64_t SecondsSince2015(TimePoint time);
// Whole seconds (rounded down) from 2000-01-01 00:00:00 UTC; negative before it.
std::int64_t SecondsSince2000Utc(TimePoint time);
TimePoint TimeFromSecondsSince2015(std::int64_t seconds);
TimePoint TimeFromSecondsSince2000Utc(std::int64_t seconds);

// The device's offset from UTC at that time (daylight saving included).
std::chrono::seconds DeviceUtcOffset(TimePoint time);
// The culture of the device's locale settings (LC_ALL, LC_TIME, LANG): "ja_JP.UTF-8" gives "ja-JP";
// "" when none is set or it is "C"/"POSIX".
std::string DeviceCulture();

// The pattern used when a game asks for a custom date text and gives none.
inline constexpr std::string_view kDefaultDatePattern = "MMMM dd, yyyy";

// The culture's short date: "1/5/2024" (en-US), "05/01/2024" (en-GB), "2024/01/05" (ja-JP), "01/05/2024"
// (invariant).
std::string FormatShortDate(TimePoint time, std::string_view culture, std::chrono::seconds utcOffset);
// The culture's short time: "3:07 PM" (en-US), "15:07" (en-GB, invariant), "15:07" (ja-JP, "H:mm").
std::string FormatShortTime(TimePoint time, std::string_view culture, std::chrono::seconds utcOffset);
// Short date + " " + short time.
std::string FormatShortDateTime(TimePoint time, std::string_view culture, std::chrono::seconds utcOffset);

// Custom pattern letters: yyyy (4+ digits, zero padded), yyy, yy (two digits), y; MMMM (month name), MMM
// (abbreviated), MM, M; dddd (day name), ddd (abbreviated), dd, d; HH, H (0-23); hh, h (1-12); mm, m; ss, s;
// tt (AM/PM designator), t (its first character). Text in '...' or "..." is copied as it is, "\x" copies x,
// "%" before a single letter is ignored, and every other character is copied.
std::string FormatDatePattern(TimePoint time, std::string_view pattern, std::string_view culture,
                              std::chrono::seconds utcOffset);

}  // namespace Engine
