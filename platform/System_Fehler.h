#pragma once
// German descriptions of operating-system error numbers for the messages that
// name "the platform's description of the error".
#include <QString>

// The German text for errno value err; the system's own text for numbers the
// table does not know. Never empty.
QString System_Error_Text(int err);
