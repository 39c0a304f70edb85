/*
 * Leaves the temporary directory in the destructor body, before the member directory_ is
 * destroyed.
 */
#include "tests/support/WorkingDirectory.h"

#include <QDir>

WorkingDirectory::WorkingDirectory() : former_(QDir::currentPath()) { QDir::setCurrent(directory_.path()); }

WorkingDirectory::~WorkingDirectory() { QDir::setCurrent(former_); }
