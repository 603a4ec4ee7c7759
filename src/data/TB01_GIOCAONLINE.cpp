/*
 * Passes a site's address to the play window only for non-version rows holding a well-formed https
 * URL with a host.
 */
#include "TB01_GIOCAONLINE.h"

QUrl playableAddress(const TB01_GIOCAONLINE& site)
{
    if (site.TB01_ID == 0)
        return {};
    const QUrl url(site.TB01_URL.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return {};
    return url;
}
