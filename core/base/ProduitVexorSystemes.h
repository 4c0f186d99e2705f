// The programs of the product family, as files and messages record which one wrote them,
// and the countries the product is distributed for.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/Ensemble.h"
#include "core/base/Enumeration.h"

namespace qv {

QV_ENUMERATION(TypeProduitVexorSystemes,
               PVX_NONASSIGNE,
               PVX_ARVENOS,
               PVX_KRT,
               PVX_TORVELD,
               PVX_QV,
               PVX_BASEUTILISATEUR,
               PVX_ZUVURU,
               PVX_OUTILFAMILLE,
               PVX_OUTIL,
               PVX_CONSOLEHEBQV,
               PVX_CONSOLEHEBTVD,
               PVX_TORVELDPRIM,
               PVX_CONSOLEHEBTVDPRIM,
               PVX_CONNECTEURSAVBASECLIENT,
               PVX_ANONYMISATEUR,
               PVX_INSTALLATEURVX,
               PVX_CONSOLEHEBKRT)
using TypeProduitsVexorSystemes = TEnsemble<TypeProduitVexorSystemes, PVX_CONSOLEHEBKRT>;

// The kinds of application of the product family, as files and peers record them.
QV_ENUMERATION(TypeGenreApplicationVexor,
               DIZ_Monoposte,
               GAV_Client,
               DIZ_ServeurDonnees,
               DIZ_Relais,
               DIZ_ServeurHttp,
               DIZ_Controleur,
               DIZ_ServiceWeb,
               DIZ_AdminServeurDonnees,
               DIZ_AdminRelais,
               DIZ_AdminServeurHttp,
               DIZ_AdminControleur,
               DIZ_AdminServiceWeb,
               DIZ_Brelvin,
               GAV_Indefini,
               DIZ_Surveillant,
               DIZ_AdminClientEchangeData,
               GAV_ClientEchangeData)

QV_ENUMERATION(TypePaysDistribution, FRANCE, ITALIE, BELGIQUE, SUISSE, PAYSBAS, ALLEMAGNE, ANGLETERRE, MAROC, CANADA, USA)

// The code word text formats store; empty for PVX_NONASSIGNE and unknown ordinals.
std::string ProduitVexorSystemesEnChaine(TypeProduitVexorSystemes AProduit);
// The product of a code word (exact case), PVX_NONASSIGNE when none matches.
TypeProduitVexorSystemes ProduitDeChaine(const std::string& ACode);
std::string NomProduitDeCode(TypeProduitVexorSystemes AProduit);
std::string PrefixeProduit(TypeProduitVexorSystemes AProduit);
// The 32-bit set of the shared-product tables: the ordinals 0 to 15 only.
uint32_t ProduitsEnEnsembleCommun(const TypeProduitsVexorSystemes& AProduits);
std::string CodePaysDistribution(TypePaysDistribution APays);

}  // namespace qv
