#pragma once
// The world view kept in step with the navigation: the target map selected, the targets' maps as
// valued result marks, the route's maps as route marks, the search results and the target as the highlighted chain. The
// world map calls these on itself, the navigation on the world map after a new route or target; each redraws the window
// given (none: only the world view changes).
class UIWindow;

void ShowTargetMap(UIWindow* window);
void RefreshRoute(UIWindow* window);
void ShowSearchHighlights(UIWindow* window);
// After a route: the maps of its legs and its destination as the route marks.
void ShowRouteMarks(UIWindow* window);
