package com.morvekstudio.zundra;

class MVJniHelper {
    static native void setBannerAdHeightInternal(float y, float height);
    static native void postWillShowBannerAdNotification();
    static native void postWillDismissBannerAdNotification();
    static native void didPressRateLaterButton();
    static native void didPressRateButton();
    static native void didSaveImageToAlbum();
    static native void videoAdsDidShow(int network);
    static native void videoAdsCompleted(int network);
    static native void videoAdsPlayFailed(int network);
    static native void videoAdsDidDismiss(int network);
    static native void videoAdsDidCache(int network);
    static native int getCurrentLanguage();
    static native String getLocalizedString(String key, String table);
    static native boolean isVideoAdsSoundEnable();
    static native boolean getAppsFlyerEnable();
    static native boolean isVungleEnable();
    static native boolean isFacebookAdEnable();
    static native String getAdmobDefaultAppID();
    static native String getAdmobDefaultBannerID();
    static native String getAdmobDefaultInterstitialID();
    static native String getAdmobDefaultInterstitialIDSuccess();
    static native String getDefaultAdmobVideoID();
    static native String getHMSAdsBannerID();
    static native String getHMSAdsInterstitialID();
    static native String getHMSAdsInterstitialIDSuccess();
    static native String getHMSAdsRewardVideoID();
    static native String getFacebookBannerID();
    static native String getFacebookInterstitialID();
    static native String getFacebookRewardedVideoID();
    static native String getVungleAppID();
    static native String getVunglePlacementID();
    static native String getUnityAppID();
    static native String getAppsFlyerDEVKEY();

    static void initializeAds() { Probe.note(); }
    static void showBannerAd() { Probe.note(); }
    static void showBannerAdOnBottom() { Probe.note(); }
    static void showBannerAd(float a) { Probe.note(a); }
    static void showBannerAd(float a, float b) { Probe.note(a, b); }
    static void dismissBannerAd() { Probe.note(); }
    static boolean isDisplayingBannerAd() { Probe.note(); return true; }
    static boolean isInterstitialAdAvailable() { Probe.note(); return true; }
    static void initInterstitalAd() { Probe.note(); }
    static void prepareInterstitialAd() { Probe.note(); }
    static void prepareInterstitialLevelBeginAd() { Probe.note(); }
    static boolean isInterstitialLevelBeginAvailabel() { Probe.note(); return true; }
    static boolean showInterstitialAd() { Probe.note(); return true; }
    static boolean showInterstitialLevelBeginAd() { Probe.note(); return true; }
    static void prepareVideoAds() { Probe.note(); }
    static boolean isVideoAdAvailable() { Probe.note(); return true; }
    static boolean showVideoAd() { Probe.note(); return true; }
    static void setVideoAdsSoundEnable(boolean a) { Probe.note(a); }
    static String getAppName() { Probe.note(); return "Zundra"; }
    static String getAppVersion() { Probe.note(); return "2.5"; }
    static String getAppPackageName() { Probe.note(); return "text"; }
    static void showMoreGamesPage() { Probe.note(); }
    static void showAlertRate(String a, String b, String c) { Probe.note(a, b, c); }
    static void openRateUrl() { Probe.note(); }
    static void openRateUrlNormal() { Probe.note(); }
    static void openSupportMail(String a, String b, String c, String d) { Probe.note(a, b, c, d); }
    static void showAlert(String a, String b, String c) { Probe.note(a, b, c); }
    static void gameExit() { Probe.note(); }
    static boolean isInstalledApp(String a) { Probe.note(a); return true; }
    static boolean isTraditionalChineseLanguage() { Probe.note(); return true; }
    static boolean isInitiativeInviteRateUs() { Probe.note(); return true; }
    static boolean checkSoundEffectAvailable() { Probe.note(); return false; }
    static boolean isGDPRCountry() { Probe.note(); return true; }
    static void openGDPRTermsOfServicesUrl() { Probe.note(); }
    static void openGDPRPrivacyPolicyUrl() { Probe.note(); }
    static void sendGDPRResult(boolean a) { Probe.note(a); }
    static boolean isPrivacyOptionsRequired() { Probe.note(); return true; }
    static void showPrivacyOptionsForm() { Probe.note(); }
    static void cancelAllLocalNotifications() { Probe.note(); }
    static void scheduleLocalNotification(double a, String b) { Probe.note(a, b); }
    static boolean keyedArchiverCopyFile(String a, String b) { Probe.note(a, b); return true; }
    static void deleteFile(String a) { Probe.note(a); }
    static String getImageAlbumFolderPath() { Probe.note(); return "text"; }
    static void showWaitingScreen(String a) { Probe.note(a); }
    static void dismissWaitingScreen() { Probe.note(); }
    static void didSaveImageToAlbum(String a) { Probe.note(a); }
    static void saveImageToAlbumFailed(String a) { Probe.note(a); }
    static void umengReportEvent(String a) { Probe.note(a); }
    static void initYouMiWall() { Probe.note(); }
    static void showYouMiWall() { Probe.note(); }
    static void initTapjoy() { Probe.note(); }
    static void showTapjoyPointsWall() { Probe.note(); }
    static void showTapjoyVideoAd() { Probe.note(); }
    static void initLiMei() { Probe.note(); }
    static void showLiMeiPointWall() { Probe.note(); }
    static void initWapsAd() { Probe.note(); }
    static void showWapsWall() { Probe.note(); }
}
