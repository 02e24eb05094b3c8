#pragma once
// Starts the period-list window, the program srokoved-stazh installed next
// to this one, as a process of its own.

// False when it could not be started.
bool startPeriodListWindow();
