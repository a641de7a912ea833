#pragma once

namespace morvek {

/// In local time; the month counts from 1.
struct MVNotificationDate {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
};

/// The Java side repeats nothing, whatever is asked.
enum MVLocalNotificationRepeat : int { NotificationRepeatNone };

/// The reminders that the device shows while the game is closed.
class MVLocalNotification {
public:
    static void cancelAllNotifications();
    static void scheduleNotification(const MVNotificationDate& date, MVLocalNotificationRepeat repeat,
                                     const char* message);
    static void scheduleNotification(double seconds, MVLocalNotificationRepeat repeat, const char* message);
};

}  // namespace morvek
