package com.morvekstudio.zundra;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.FutureTask;
import java.util.stream.Collectors;

/** What the test asks of the Java side, beside the calls that the game makes. */
public class Probe {
    private static String lastCall = "";
    private static final List<WeakReference<Object>> crossed = new ArrayList<>();

    public static void load(String library) { System.load(library); }

    static void note(Object... arguments) {
        StackTraceElement caller = new Throwable().getStackTrace()[1];
        String owner = caller.getClassName().replace("com.morvekstudio.zundra.", "");
        lastCall = (owner.equals("MVJniHelper") ? "" : owner + ".") + caller.getMethodName() + Arrays.deepToString(arguments);
    }

    static String takeLastCall() {
        String call = lastCall;
        lastCall = "";
        return call;
    }

    static String codePoints(String text) {
        return text.codePoints().mapToObj(Integer::toHexString).collect(Collectors.joining(" "));
    }
    static String awkwardText() { return "\u00e9\u732b\ud83d\ude3a\0\ud83d"; }
    static String nullText() { return null; }
    static int fail() { throw new IllegalStateException(); }

    static String track(String text, String[] texts) {
        String result = new String(text);
        for (Object object : new Object[] {text, texts, texts[0], result}) crossed.add(new WeakReference<>(object));
        return result;
    }
    static int countSurvivors() {
        System.gc();
        return (int) crossed.stream().filter(reference -> reference.get() != null).count();
    }

    static String localized(String key, boolean namesTable) throws Exception {
        return onOwnThread(new FutureTask<>(() -> MVJniHelper.getLocalizedString(
            key.isEmpty() ? null : key, namesTable ? "Text/GameText.plist" : null)));
    }

    /** Calls a native getter, named as in "MVJniHelper.getUnityAppID". */
    static String ask(String getter) throws Exception {
        String[] names = getter.split("\\.");
        Class<?> owner = Class.forName("com.morvekstudio.zundra." + names[0]);
        return String.valueOf(onOwnThread(new FutureTask<>(() -> owner.getDeclaredMethod(names[1]).invoke(null))));
    }

    static boolean reportEverything() throws Exception {
        return onOwnThread(new FutureTask<>(() -> {
            MVJniHelper.setBannerAdHeightInternal(750, 50);
            MVJniHelper.postWillShowBannerAdNotification();
            MVJniHelper.postWillDismissBannerAdNotification();
            MVJniHelper.videoAdsDidShow(5);
            MVJniHelper.videoAdsCompleted(99);
            MVJniHelper.videoAdsPlayFailed(5);
            MVJniHelper.videoAdsDidDismiss(5);
            MVJniHelper.videoAdsDidCache(5);
            MVJniHelper.didPressRateLaterButton();
            MVJniHelper.didPressRateLaterButton();
            MVJniHelper.didPressRateButton();
            MVJniHelper.didSaveImageToAlbum();
            Zundra.didReceiveAd(50);
            Zundra.didSubmitScore(1234.5);
            Zundra.didGetFreeMagicFish(0);
            Zundra.didGetFreeMagicFish(25);
            return true;
        }));
    }

    private static <T> T onOwnThread(FutureTask<T> task) throws Exception {
        new Thread(task).start();
        return task.get();
    }
}
