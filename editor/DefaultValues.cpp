/*
 * Turns the default values into edit texts and stores typed texts back. Storing works on copies
 * first: each text is parsed, then single values and low/high pairs are checked, and only what
 * passes is written to env, so a refused entry leaves its old value in place.
 */
#include "editor/DefaultValues.h"

#include "core/Numbers.h"
#include "core/Useful.h"

#include <algorithm>

std::array<std::string, DefaultValueCount> DefaultValueTexts(const TenvironmentProps& env)
{
    return {FormatEng(2, env.mindB) + "dB", FormatEng(2, env.maxdB) + "dB", FormatEng(2, env.lowfreq) + "Hz",
            FormatEng(2, env.highfreq) + "Hz", FormatEng(0, env.numpoints)};
}

std::vector<std::string>
StoreDefaultValues(TenvironmentProps& env,
                   const std::array<std::optional<std::string>, DefaultValueCount>& typed)
{
    // Taken before anything is written, so the reasons quote the values as they were on entry.
    const std::array<std::string, DefaultValueCount> old = DefaultValueTexts(env);
    double* const fields[] = {&env.mindB, &env.maxdB, &env.lowfreq, &env.highfreq};
    double value[] = {env.mindB, env.maxdB, env.lowfreq, env.highfreq};
    bool changed[DefaultValueCount] = {};
    std::vector<std::string> why;

    for (int i = 0; i < DefaultValueCount; ++i) {
        if (!typed[i])
            continue;
        if (!HoldsNumber(*typed[i])) {
            why.push_back(std::string(DefaultValueLabels[i]) + ": \"" + *typed[i] +
                          "\" is not a number; it stays " + old[i] + ".");
            continue;
        }
        changed[i] = true;
        // The point count has no slot in value or fields, which hold four entries; it is parsed at
        // the end.
        if (i < dvPoints)
            value[i] = StrToEng(*typed[i]);
    }
    for (int i : {dvFreqLow, dvFreqHigh}) {
        if (changed[i] && !(value[i] > 0)) {
            why.push_back(std::string(DefaultValueLabels[i]) + " must be above 0 Hz; it stays " + old[i] +
                          ".");
            changed[i] = false;
            // Back to the old value, so the pair check below compares the other end with what
            // really stays.
            value[i] = *fields[i];
        }
    }
    // A pair is checked only when one of its ends changed: an old pair stays as it was.
    for (int low : {dvDbLow, dvFreqLow}) {
        // Relies on each high end following its low end in TDefaultValue. With 0 to 10 dB stored
        // and only a low of 20 typed, 20 < 10 fails and both ends stay.
        const int high = low + 1;
        if ((changed[low] || changed[high]) && !(value[low] < value[high])) {
            why.push_back(std::string(DefaultValueLabels[low]) + " must be below " +
                          DefaultValueLabels[high] + "; they stay " + old[low] + " and " + old[high] + ".");
            changed[low] = changed[high] = false;
        }
    }
    for (int i = 0; i < dvPoints; ++i)
        if (changed[i])
            *fields[i] = value[i];
    if (changed[dvPoints])
        env.numpoints = std::clamp(ClampRound(StrToEng(*typed[dvPoints])), 1, 500);
    return why;
}
