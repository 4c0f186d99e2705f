#include "app/server/ServeursDonneesUtilisateurs.h"

#include "comm/reseau/ServeurReseau.h"

namespace qv {

TypeServeurDonnees TServeursDonneesContexte::EnregistrementParDefaut(const TGUID& AContexte, const std::string& ADossierDonnees) {
  TypeServeurDonnees L;
  L.GUID = AContexte;
  L.NomSysteme = "QvServer";
  L.NomPublie = "QvServer";
  std::string LDossier = ADossierDonnees;
  if (!LDossier.empty() && LDossier.back() != '/') LDossier += '/';
  L.FichierBase = LDossier + "Planning.qvb";
  L.ParametresPublication.AdresseIPEcoute = "127.0.0.1";
  L.ParametresPublication.PortTcpEcoute = KPortServeurDonneesParDefaut;
  return L;
}

uint32_t TServeursDonneesContexte::Ajouter(TypeServeurDonnees AServeur) {
  AServeur.Ident = static_cast<uint32_t>(FServeurs.size() + 1);
  FServeurs.push_back(std::move(AServeur));
  return FServeurs.back().Ident;
}

TypeServeurDonnees* TServeursDonneesContexte::Enregistrement(uint32_t ANumero) {
  return ANumero >= 1 && ANumero <= FServeurs.size() ? &FServeurs[ANumero - 1] : nullptr;
}

uint32_t TServeursDonneesContexte::NumeroServeurDonneesDeGUID(const TGUID& AGuid) {
  for (const TypeServeurDonnees& L : FServeurs)
    if (L.GUID == AGuid) return L.Ident;
  return 0;
}

bool TServeursDonneesContexte::LireServeurDonnees(uint32_t ANumero, TypeServeurDonnees& AServeur) {
  const TypeServeurDonnees* L = Enregistrement(ANumero);
  if (L) AServeur = *L;
  return L != nullptr;
}

bool TServeursDonneesContexte::SupprimerAssociationPosteHote(uint32_t ANumero) {
  TypeServeurDonnees* L = Enregistrement(ANumero);
  if (!L) return false;
  L->ParametresPublication.NomMachineLocal.clear();
  L->ParametresPublication.AdressesIPLocale.clear();
  return true;
}

bool TServeursDonneesContexte::ModifierAdresseIpEcoute(uint32_t ANumero, const std::string& AAdresse) {
  TypeServeurDonnees* L = Enregistrement(ANumero);
  if (!L) return false;
  L->ParametresPublication.AdresseIPEcoute = AAdresse;
  return true;
}

void TServeursDonneesContexte::ModifierNomBaseAssociee(uint32_t ANumero, const std::string& ANomBase) {
  if (TypeServeurDonnees* L = Enregistrement(ANumero)) L->FichierBase = ANomBase;
}

}  // namespace qv
