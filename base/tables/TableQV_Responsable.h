// The students' guardians: identity, postal address, phones, e-mail, sign-in identifier and
// the channels by which they may be reached; their personal data stay enciphered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Adresse.h"
#include "core/base/vocabulary/Http.h"
#include "core/crypto/TelephoneChiffre.h"

namespace qv {

class TXiCivilite;
class TXiLieu;
class TXiPays;
class TXiProfession;
class TXiProvince;
class TXiSituation;

struct TypeResponsable {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Prenoms;
  TypeAdresse Adresse;
  TypeChaineChiffree EMail;
  std::string NomJF;
  TypeChaineChiffree Identifiant;
  uint32_t NumeroSituation = 0;
  uint32_t NumeroCivilite = 0;
  TypeTelephoneChiffre TelephoneFixe;
  bool PortableModifie = false;
  TypeTelephoneChiffre TelephonePortable;
  TypeTelephoneChiffre TelephoneBureau;
  bool SMSAutorise = false;
  bool DestSMSEtudiantIndependant = false;
  bool DestinataireEnvoiInfo = false;
  bool DestCourrierEtudiantIndependant = false;
  uint32_t NumeroProfession = 0;
  TypeChaineChiffree Commentaire;
  TypeEspacePointWeb DroitAccesEspaces = AccesEspaceWeb;
  friend bool operator==(const TypeResponsable&, const TypeResponsable&) = default;
};
QV_ENREGISTREMENT(TypeResponsable, Ident, Nom, Prenoms, Adresse, EMail, NomJF, Identifiant, NumeroSituation, NumeroCivilite,
                  TelephoneFixe, PortableModifie, TelephonePortable, TelephoneBureau, SMSAutorise,
                  DestSMSEtudiantIndependant, DestinataireEnvoiInfo, DestCourrierEtudiantIndependant, NumeroProfession,
                  Commentaire, DroitAccesEspaces)
QV_TABLE_QV_EXTERNE(qv::TypeResponsable)

class TXiResponsable_Base : public TXiTableQV<TypeResponsable> {
  QV_CLASSE(TXiResponsable_Base, TXiClientServeur_)
  TXiResponsable_Base(TXiCivilite* ACivilites, TXiLieu* ALieux, TXiPays* APays, TXiProfession* AProfessions,
                      TXiProvince* AProvinces, TXiSituation* ASituations);

  uint32_t ChercherResponsable(const std::string& ANom, const std::string& APrenoms, const TypeChaineChiffree& AAdresse1,
                               uint32_t ACivilite) const;
  std::vector<uint32_t> ResponsablesDeLaCivilite(uint32_t ACivilite) const {
    return ListePar(5, 1, &TypeResponsable::NumeroCivilite, ACivilite);
  }
  // 0 for an empty identifier, whoever has none.
  uint32_t NumeroDeIdentifiant(const TypeChaineChiffree& AIdentifiant) const;
  // The clear address without surrounding blanks; empty for a missing guardian.
  std::string EMailEnClair(uint32_t ANumero) const;
  // Same lines (blanks around ignored, case under the locale), postcode, place and country;
  // the province is not compared. False when either guardian is missing.
  bool MemeAdresse(uint32_t ANumero1, uint32_t ANumero2) const;

private:
  TXiCivilite* FCivilites;      // not owned
  TXiLieu* FLieux;              // not owned
  TXiPays* FPays;               // not owned
  TXiProfession* FProfessions;  // not owned
  TXiProvince* FProvinces;      // not owned
  TXiSituation* FSituations;    // not owned
};

class TXiResponsable : public TXiResponsable_Base {
  QV_CLASSE(TXiResponsable, TXiResponsable_Base)
  using TXiResponsable_Base::TXiResponsable_Base;
};

// Text ends of code 32 or less removed.
std::string SansBlancsAutour(std::string_view ATexte);

}  // namespace qv
