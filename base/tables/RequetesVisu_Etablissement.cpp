#include "base/tables/RequetesVisu_Etablissement.h"

#include "base/tables/TableQV_Etablissement.h"
#include "base/tables/TableQV_GenreEtablissement.h"
#include "base/tables/TableQV_Lieu.h"
#include "core/base/Exceptions.h"
#include "model/domains/UtilitairesValeurs.h"

namespace qv {

using T = TypeEtablissement;

std::string TRequetesVisuEtablissement::AdresseEtablissement(uint32_t ANumero, int32_t ALigne) const {
  const T* L = FEtablissements->ArticleDeNumero(ANumero, mlNil);
  if (!L) throw EArgumentInvalide("Établissement inexistant : " + std::to_string(ANumero) + " !!!");
  switch (ALigne) {
    case 1: return DechiffrerChaine(L->Adresse.Adresse1);
    case 2: return DechiffrerChaine(L->Adresse.Adresse2);
    case 3: return DechiffrerChaine(L->Adresse.Adresse3);
    case 4: return DechiffrerChaine(L->Adresse.Adresse4);
    default: throw EArgumentInvalide("Ligne d'adresse invalide : " + std::to_string(ALigne) + " !!!");
  }
}

std::string TRequetesVisuEtablissement::CodePostalEtablissement(uint32_t ANumero) const {
  const T* L = FEtablissements->ArticleDeNumero(ANumero, mlNil);
  return L ? DechiffrerChaine(L->Adresse.CodePostal) : std::string();
}

std::string TRequetesVisuEtablissement::EmailEtablissement(uint32_t ANumero) const {
  return FEtablissements->ChampDe(ANumero, &T::EmailSecretariat);
}

std::string TRequetesVisuEtablissement::FaxEtablissement(uint32_t ANumero) const { return FEtablissements->ChampDe(ANumero, &T::Fax); }

std::string TRequetesVisuEtablissement::NomEtablissement(uint32_t ANumero) const { return FEtablissements->ChampDe(ANumero, &T::Nom); }

std::string TRequetesVisuEtablissement::VilleEtablissement(uint32_t ANumero) const {
  const T* L = FEtablissements->ArticleDeNumero(ANumero, mlNil);
  return L && FLieux ? FLieux->LibelleLieu(L->Adresse.Ville) : std::string();
}

std::string TRequetesVisuEtablissement::RNEEtablissement(uint32_t ANumero) const {
  return FEtablissements->ChampDe(ANumero, &T::NumeroRNE);
}

std::string TRequetesVisuEtablissement::SIRETEtablissement(uint32_t ANumero) const {
  const T* L = FEtablissements->ArticleDeNumero(ANumero, mlNil);
  return L ? TUtilitaireQV_Entreprise::FormatSiret(L->NumeroSIRET) : std::string();
}

std::string TRequetesVisuEtablissement::SiteInternetEtablissement(uint32_t ANumero) const {
  return FEtablissements->ChampDe(ANumero, &T::AdresseSiteInternet);
}

std::string TRequetesVisuEtablissement::TelephoneEtablissement(uint32_t ANumero) const {
  return FEtablissements->ChampDe(ANumero, &T::TelSecretariat);
}

std::string TRequetesVisuEtablissement::LibelleGenreDeEtablissement(uint32_t ANumero) const {
  const T* L = FEtablissements->ArticleDeNumero(ANumero, mlNil);
  return L && FGenres ? FGenres->LibelleGenreEtablissement(L->NumeroGenreEtablissement) : std::string();
}

}  // namespace qv
