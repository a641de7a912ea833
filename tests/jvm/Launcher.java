import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

/** Gives the application a class loader of its own, as a phone does, and lets it load the library. */
class Launcher {
    static void launch(String classes, String library) throws Exception {
        ClassLoader loader = new URLClassLoader(new URL[] {new File(classes).toURI().toURL()});
        Thread.currentThread().setContextClassLoader(loader);
        loader.loadClass("com.morvekstudio.zundra.Probe").getMethod("load", String.class).invoke(null, library);
    }
}
