/*
 * Offers career scenes as plain functions, so callers need only a forward-declared Services.
 */
#pragma once

namespace corvane {

struct Services;

void addClimbNewScene(const Services& services);
void addClimbHubScene(const Services& services);

}  // namespace corvane
