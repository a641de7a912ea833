package com.morvekstudio.zundra;

class MVJniUmengHelper {
    static native String getUmengAppID();
    static native String getUmengAppIDHMS();

    static void beginLogPageView(String a) { Probe.note(a); }
    static void endLogPageView(String a) { Probe.note(a); }
    static void event(String a) { Probe.note(a); }
    static void event(String a, String b) { Probe.note(a, b); }
    static void event(String a, String[] b, String[] c) { Probe.note(a, b, c); }
    static void beginEvent(String a) { Probe.note(a); }
    static void endEvent(String a) { Probe.note(a); }
    static void beginEvent(String a, String b) { Probe.note(a, b); }
    static void endEvent(String a, String b) { Probe.note(a, b); }
    static void updateOnlineConfig() { Probe.note(); }
    static String getConfigParams(String a) { Probe.note(a); return "text"; }
}
