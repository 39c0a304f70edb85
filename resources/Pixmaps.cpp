#include "resources/ResourceTables.h"
#include "resources/ResourceIds.h"

#include "resources/pixmaps/calculate.xpm"
#include "resources/pixmaps/copy.xpm"
#include "resources/pixmaps/cut.xpm"
#include "resources/pixmaps/find_zero.xpm"
#include "resources/pixmaps/integrate.xpm"
#include "resources/pixmaps/paste.xpm"
#include "resources/pixmaps/solve_ode.xpm"
#include "resources/pixmaps/statistics.xpm"
#include "resources/pixmaps/tolvanix.xpm"

const std::vector<PixmapResource>& pixmapTable()
{
    // The lookup in ResourceStore.cpp takes the first match, so an id may stand here only once.
    // ICON_MAIN and CMD_INSERT_COS share 4865 and could not both have an image.
    static const std::vector<PixmapResource> table{
        {CMD_CUT, cut_xpm},
        {CMD_COPY, copy_xpm},
        {CMD_PASTE, paste_xpm},
        {CMD_CALCULATE, calculate_xpm},
        {CMD_FIND_ZERO, find_zero_xpm},
        {CMD_INTEGRATION, integrate_xpm},
        {CMD_SOLVE_ODE, solve_ode_xpm},
        {CMD_STATISTIC, statistics_xpm},
        {ICON_MAIN, tolvanix_xpm},
    };
    return table;
}
