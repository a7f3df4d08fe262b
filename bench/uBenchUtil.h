// Small helpers shared by the benchmark programs: timing, medians, memory
// figures of the running process, number formatting.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <ctime>
#include <vector>

namespace OrlimoBench {

// Keeps the compiler from dropping work whose result is otherwise unused.
inline volatile size_t Sink = 0;
inline void Keep(size_t v) { Sink = Sink + v; }

template <typename F> double TimeMs(F &&f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

inline double Median(std::vector<double> v)
{
    if (v.empty())
        return std::nan("");
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Runs f once to warm caches, then reps times; the median of the timed runs.
// prepare runs before each timed run, outside the clock.
template <typename P, typename F> double MedianMs(int reps, P &&prepare, F &&f)
{
    prepare();
    f();
    std::vector<double> t;
    for (int i = 0; i < reps; ++i) {
        prepare();
        t.push_back(TimeMs(f));
    }
    return Median(t);
}
template <typename F> double MedianMs(int reps, F &&f)
{
    return MedianMs(reps, [] {}, f);
}

// The processor time this thread spent in f: what f costs, nearly whatever
// else the machine is running (wall time on a shared machine is not).
template <typename F> double CpuMs(F &&f)
{
    timespec a{}, b{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
    f();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
    return double(b.tv_sec - a.tv_sec) * 1e3 + double(b.tv_nsec - a.tv_nsec) / 1e6;
}
// The median of reps runs' processor time after one warm-up run.
template <typename F> double MedianCpuMs(int reps, F &&f)
{
    f();
    std::vector<double> t;
    for (int i = 0; i < reps; ++i)
        t.push_back(CpuMs(f));
    return Median(t);
}

// VmRSS / VmHWM of this process in kB (-1 when not available).
inline long StatusKB(const char *field)
{
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long value = -1;
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, n) == 0 && line[n] == ':') {
            value = std::strtol(line + n + 1, nullptr, 10);
            break;
        }
    std::fclose(f);
    return value;
}

// Resets the peak resident size (VmHWM) to the current one. Linux only.
inline bool ResetPeakRSS()
{
    FILE *f = std::fopen("/proc/self/clear_refs", "w");
    if (!f)
        return false;
    const bool ok = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && ok;
}

// The first figure of /proc/loadavg: other work on the machine skews timings.
inline std::string LoadAverage()
{
    FILE *f = std::fopen("/proc/loadavg", "r");
    if (!f)
        return "n/a";
    char buf[32] = {};
    const int n = std::fscanf(f, "%31s", buf);
    std::fclose(f);
    return n == 1 ? buf : "n/a";
}

// 1234567 -> "1,234,567".
inline std::string Thousands(unsigned long long v)
{
    const std::string digits = std::to_string(v);
    std::string s;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i && (digits.size() - i) % 3 == 0)
            s += ',';
        s += digits[i];
    }
    return s;
}

inline std::string Fixed(double v, int decimals)
{
    if (std::isnan(v))
        return "n/a";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// Milliseconds with sensible precision for the size of the figure.
inline std::string Ms(double v)
{
    if (std::isnan(v))
        return "n/a";
    return Fixed(v, v < 10 ? 2 : v < 100 ? 1 : 0);
}

inline double MB(double bytes) { return bytes / (1024.0 * 1024.0); }

} // namespace OrlimoBench
