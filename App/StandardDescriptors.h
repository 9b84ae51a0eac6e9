#pragma once

// A program started with standard input, output or error closed (`2>&-`) would hand those
// numbers to the first files it opens, and then echo its log lines or write its dumps into
// them. Each of the three that is closed is opened on /dev/null instead: called first thing,
// before anything else is opened.
void KeepStandardDescriptorsOpen();
