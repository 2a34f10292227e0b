// The shared texts of juxGlobals.h, each built on first use.
#include "core/juxGlobals.h"

#include "core/juxFile.h"

// Hands out process-wide values by reference: the const ones stay as first built, while the others
// start empty and are shared state, so what one caller assigns through the reference every later
// caller sees.
const juxString& g_versionString() {
    static const juxString version(u"11.97");
    return version;
}

juxString& g_loadedLanguageName() {
    static juxString name;
    return name;
}

juxString& g_languageName() {
    static juxString name;
    return name;
}

juxString& g_languageDateFormat() {
    static juxString format;
    return format;
}

juxString& g_languageRightToLeft() {
    static juxString flag;
    return flag;
}

const juxString& g_dateMask() {
    static const juxString mask(u"dd/dd/dddd");
    return mask;
}

const juxString& g_dateTimeDigitMap() {
    // The stored date 20240315 shows as 03/15/2024: places 4 and 5 give "03", 6 and 7 give "15", 0
    // to 3 give "2024".
    static const juxString map(u"45/67/0123-01:23");
    return map;
}

const juxString& g_dbIndexFilePath() {
    // The folder is asked for once; later calls return the same path.
    static const juxString path = juxFile::GetTempFolder() + u"juxDbIndex.dat";
    return path;
}

juxLanguageDictionary& g_languageDictionary() {
    static juxLanguageDictionary dictionary;
    return dictionary;
}

juxString& g_fileBrowserFolder() {
    static juxString folder;
    return folder;
}
