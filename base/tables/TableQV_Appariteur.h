// Ushers: the staff who look after rooms and buildings, with their postal address and their
// enciphered e-mail and phones. Ushers without surname stay out of the name index, so any
// number of them may exist.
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
class TXiProvince;

struct TypeAppariteur {
  uint32_t Ident = 0;
  TypeEspacePointWeb EspacePWeb = AccesEspaceZud;
  uint32_t NumeroCivilite = 0;
  std::string Nom;
  std::string Prenoms;
  TypeAdresse Adresse;
  TypeChaineChiffree Email;
  TypeTelephoneChiffre TelephoneFixe;
  TypeTelephoneChiffre TelephonePortable;
  friend bool operator==(const TypeAppariteur&, const TypeAppariteur&) = default;
};
QV_ENREGISTREMENT(TypeAppariteur, Ident, EspacePWeb, NumeroCivilite, Nom, Prenoms, Adresse, Email, TelephoneFixe,
                  TelephonePortable)
QV_TABLE_QV_EXTERNE(qv::TypeAppariteur)

class TXiAppariteur_Base : public TXiTableQV<TypeAppariteur> {
  QV_CLASSE(TXiAppariteur_Base, TXiClientServeur_)
  TXiAppariteur_Base(TXiCivilite* ACivilites, TXiLieu* ALieux, TXiPays* APays, TXiProvince* AProvinces);
  // Whether and how an usher takes part in the name index.
  virtual TypeModeIndexation ModeIndexNom(const TypeAppariteur& AAppariteur) const = 0;
  TXiCivilite* Civilites() const { return FCivilites; }
  TXiLieu* Lieux() const { return FLieux; }
  TXiPays* Pays() const { return FPays; }
  TXiProvince* Provinces() const { return FProvinces; }

private:
  TXiCivilite* FCivilites;  // not owned
  TXiLieu* FLieux;          // not owned
  TXiPays* FPays;           // not owned
  TXiProvince* FProvinces;  // not owned
};

class TXiAppariteur : public TXiAppariteur_Base {
  QV_CLASSE(TXiAppariteur, TXiAppariteur_Base)
  using TXiAppariteur_Base::TXiAppariteur_Base;
  TypeModeIndexation ModeIndexNom(const TypeAppariteur& AAppariteur) const override {
    return AAppariteur.Nom.empty() ? modeNonIndexe : modeUnique;
  }
  // 0 for an empty surname.
  uint32_t NumeroParNomPrenoms(const std::string& ANom, const std::string& APrenoms) const;
  std::vector<uint32_t> ListeParCivilite(uint32_t ANumeroCivilite) const {
    return ListePar(2, 1, &TypeAppariteur::NumeroCivilite, ANumeroCivilite);
  }
  // The clear address; the stored field stays enciphered.
  std::string EmailAppariteur(uint32_t ANumero) const;
};

}  // namespace qv
