package com.morvekstudio.zundra;

class MVFirebaseHelper {
    static boolean getBooleanFirebaseRemoteConfig(String a) { Probe.note(a); return true; }
    static void events(String a) { Probe.note(a); }
    static void firebasePostScore(int a, int b) { Probe.note(a, b); }
    static void firebasePurchasedLevel(int a) { Probe.note(a); }
    static void earnVirtualCurrency(String a, int b) { Probe.note(a, b); }
    static void spendVirtualCurrency(String a, int b) { Probe.note(a, b); }
    static void levelStart(String a) { Probe.note(a); }
    static void levelEnd(String a, int b) { Probe.note(a, b); }
    static void selectContent(String a, String b) { Probe.note(a, b); }
}
