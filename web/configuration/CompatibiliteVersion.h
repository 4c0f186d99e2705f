// Whether two programs of the product that meet can work together, and if not whether an
// update would help: decided from the peer's host message (product, application kind,
// distribution country, version) and the running program's identity.
#pragma once

#include <cstdint>
#include <string>

#include "comm/tcp/EnvoiHost.h"
#include "comm/transport/TypeCommIp.h"

namespace qv {

// ANombreNumeros: how many numbers of the versions are compared. AToleranceAvance and
// AToleranceRetard: how far the fourth number of a peer ahead or behind still counts as the
// same version. AProduits and AApplications: one bit per product genre and per application
// kind allowed. ACause is written only for the results that have one.
TypeCompatibiliteApplications VerifierCompatibiliteVersion(const TEnvoiHost& AHost, size_t ANombreNumeros, int32_t AToleranceAvance,
                                                           int32_t AToleranceRetard, uint32_t AProduits, uint32_t AApplications,
                                                           TypeCauseIncompatibiliteApplication& ACause);

// The texts of the update traces: "Mise à jour inutile" … "Applications incompatibles",
// "???" beyond; the cause "(Produits incompatibles)" … "(%d)", empty when the result has
// none to tell.
std::string TexteCompatibiliteApplications(uint8_t ACompatibilite);
std::string TexteCauseIncompatibilite(uint8_t ACompatibilite, uint8_t ACause);

}  // namespace qv
