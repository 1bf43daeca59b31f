// SPDX-License-Identifier: GPL-3.0-or-later
// A charts' library of the form before the plugin: a plain shared library with
// a C entry point and no plugin metadata.

extern "C" __attribute__((visibility("default"))) void *quellarTableCharts()
{
    return nullptr;
}
