#pragma once

#include <ctime>
#include <optional>

#include "foundation/coding/MVCoding.h"

namespace morvek {

/// A point in time, with calendar fields in the local time zone.
class MVDate : public MVCoding {
public:
    static MVDate* now() { return createWithSecondsSizeNow(0); }
    static MVDate* create() { return now(); }
    static MVDate* createWithSecondsSince1970(double seconds) { return engine::makePooled<MVDate>(seconds); }
    static MVDate* createWithSecondsSizeNow(double seconds) { return createWithSinceDate(nullptr, seconds); }
    /// A null date counts as now.
    static MVDate* createWithSinceDate(const MVDate* date, double seconds);

    explicit MVDate(double seconds = 0) : seconds_(seconds) {}

    double getSecondsSince1970() const { return seconds_; }
    void addSeconds(double seconds) { moveTo(seconds_ + seconds); }
    /// A null date counts as 1970.
    double timeIntervalSinceDate(const MVDate* other) const {
        return seconds_ - (other ? other->seconds_ : 0);
    }

    int getYear() const { return loadTimestruct().tm_year + 1900; }
    int getMonth() const { return loadTimestruct().tm_mon + 1; }
    int getDay() const { return loadTimestruct().tm_mday; }
    int getHour() const { return loadTimestruct().tm_hour; }
    int getMinute() const { return loadTimestruct().tm_min; }
    int getSecond() const { return loadTimestruct().tm_sec; }
    /// From 1, Monday, to 7, Sunday.
    int getWeekday() const { return (loadTimestruct().tm_wday + 6) % 7 + 1; }

    /// A value out of range carries over, so day 32 of January is 1 February. The fraction of a second
    /// is lost.
    void setYear(int year) { setField(&std::tm::tm_year, year - 1900); }
    void setMonth(int month) { setField(&std::tm::tm_mon, month - 1); }
    void setDay(int day) { setField(&std::tm::tm_mday, day); }
    void setHour(int hour) { setField(&std::tm::tm_hour, hour); }
    void setMinute(int minute) { setField(&std::tm::tm_min, minute); }
    void setSecond(int second) { setField(&std::tm::tm_sec, second); }

    /// The first moment of the next local day.
    double nextMidnight() const;

    const std::tm& loadTimestruct() const;

    void encodeWithCoder(MVCoder* coder) override;
    void initWithCoder(MVCoder* coder) override;

private:
    void moveTo(double seconds);
    void setField(int std::tm::*field, int value);

    double seconds_;
    mutable std::optional<std::tm> fields_;
};

}  // namespace morvek
