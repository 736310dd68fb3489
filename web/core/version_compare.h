#pragma once

#include <QString>

// How two version texts are ordered.
enum class TWfiVersionFormat {
    wfivBuildNumber,  // numbers parted by "."
    wfivSimpleString, // plain character-code order
};

// Whether `offered` is newer than `current`. By build number the parts are compared from the
// left as integers, a part that is none counting as 0, as many as `current` has; when `offered`
// runs out first, its last part stands against each further part of `current`.
bool VersionIsNewer(const QString &current, const QString &offered, TWfiVersionFormat format);
