#include "platform/MVLocalNotification.h"

#include "foundation/date/MVDate.h"
#include "platform/java/JavaCalls.h"

namespace morvek {

void MVLocalNotification::cancelAllNotifications() { MVJniCancelAllLocalNotifications(); }

void MVLocalNotification::scheduleNotification(const MVNotificationDate& date,
                                               MVLocalNotificationRepeat repeat, const char* message) {
    MVDate* due = MVDate::now();
    // Today's number may not exist in the wanted month, and would then carry into the next one.
    due->setDay(1);
    due->setYear(date.year);
    due->setMonth(date.month);
    due->setDay(date.day);
    due->setHour(date.hour);
    due->setMinute(date.minute);
    due->setSecond(date.second);
    scheduleNotification(due->timeIntervalSinceDate(MVDate::now()), repeat, message);
}

void MVLocalNotification::scheduleNotification(double seconds, MVLocalNotificationRepeat,
                                               const char* message) {
    MVJniScheduleLocalNotification(seconds, message);
}

}  // namespace morvek
