#pragma once

#include <QString>

// Opens a file with the desktop's default application for its type.
void OpenWithShell(const QString& path);
