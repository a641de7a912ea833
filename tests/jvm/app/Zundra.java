package com.morvekstudio.zundra;

class Zundra {
    static native void didReceiveAd(float height);
    static native void didSubmitScore(double score);
    static native void didGetFreeMagicFish(int points);

    static int getChannel() { Probe.note(); return 7; }
    static void openAppStore(String a) { Probe.note(a); }
    static void openUrl(String a) { Probe.note(a); }
    static void setupThirdSDKStatic() { Probe.note(); }
    static void sendBannerAdRequestStatic() { Probe.note(); }
    static void showFreeFishWallStatic() { Probe.note(); }
}
