#pragma once

// Gives screen readers the roles Qt does not infer: a form is a window (a frame), and the
// failure report is an alert.
void InstallAccessibleRoles();
