#include "platform/MVLocalNotification.h"

#include "platform/java/JavaCalls.h"

namespace morvek {

void MVLocalNotification::cancelAllNotifications() { MVJniCancelAllLocalNotifications(); }

void MVLocalNotification::scheduleNotification(double seconds, MVLocalNotificationRepeat,
                                               const char* message) {
    MVJniScheduleLocalNotification(seconds, message);
}

}  // namespace morvek
