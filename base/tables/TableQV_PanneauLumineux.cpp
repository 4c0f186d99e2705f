#include "base/tables/TableQV_PanneauLumineux.h"

#include "base/parametres/ParametresTemps.h"
#include "base/tables/TableQV_CopieUtilisateur.h"
#include "base/tables/TableQV_Etablissement.h"
#include "base/tables/TableQV_Logo.h"

QV_TABLE_QV_INSTANCE(qv::TypePanneauLumineux)

namespace qv {

using T = TypePanneauLumineux;

namespace {
constexpr int32_t KHeuresAffichees = 3;
constexpr int32_t KIntervalleDefilement = 120;
constexpr int32_t KCoefPolice = 100;
constexpr const char* KNomPage = "<<CSTBaliseDate>> <<CSTBaliseHeure>>";
}  // namespace

TXiPanneauLumineux_Base::TXiPanneauLumineux_Base(TParametresTemps* ATemps, TXiCopieUtilisateur* ACopies,
                                                 TXiEtablissement* AEtablissements, TXiLogo* ALogos)
    : FTemps(ATemps), FCopies(ACopies), FEtablissements(AEtablissements) {
  DeclarerIndex({IndexUnique<T>({"Nom"}), IndexNonUnique<T>({"Proprietaire"}), IndexNonUnique<T>({"NumeroEtablissement"}),
                 IndexNonUnique<T>({"NumeroLogo"})});
  std::vector<TypeDeclReference> L;
  if (ACopies) L.push_back(ReferenceParNumero("Proprietaire", ACopies, true));
  if (AEtablissements) L.push_back(ReferenceParNumero("NumeroEtablissement", AEtablissements, false));
  if (ALogos) L.push_back(ReferenceParNumero("NumeroLogo", ALogos, true));
  DeclarerReferences(std::move(L));
}

std::vector<uint32_t> TXiPanneauLumineux_Base::PanneauxDuProprietaire(uint32_t ANumeroCopieUtilisateur) const {
  return ListePar(2, 1, &T::Proprietaire, ANumeroCopieUtilisateur);
}

std::vector<uint32_t> TXiPanneauLumineux_Base::PanneauxDuLogo(uint32_t ANumeroLogo) const {
  return ListePar(4, 1, &T::NumeroLogo, ANumeroLogo);
}

void TXiPanneauLumineux::InitialiserArticle(T& ARecord) const {
  TXiPanneauLumineux_Base::InitialiserArticle(ARecord);
  ARecord.NombreHeureAffiche = FTemps ? KHeuresAffichees * FTemps->PlacesParHeure() : 0;
  ARecord.IntervalleDefilement = KIntervalleDefilement;
  ARecord.NaturedesCours = TypeEnsembleNatureCours{nc_Cours};
  ARecord.Proprietaire = CopieConnecteeOuAucune(FCopies);
  ARecord.NomPage = KNomPage;
  ARecord.Theme = TypeThemeCouleur::Bleu;
  ARecord.JeuxPolice = jcp_TexteClairFondFonce;
  ARecord.CoefPolice = KCoefPolice;
  ARecord.EstPublie = true;
  ARecord.NumeroEtablissement = FEtablissements ? FEtablissements->NumeroEtablissementBase : 0;
  ARecord.AlignementLogo = alGauche;
}

}  // namespace qv
