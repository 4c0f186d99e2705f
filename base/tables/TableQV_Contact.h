// Contact persons of companies (internship tutors). Their personal data are enciphered with
// the base's key; the indexes compare them on their clear texts, without regard to case.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"
#include "core/crypto/TelephoneChiffre.h"
#include "core/base/Fichiers.h"

namespace qv {

class TXiCivilite;
class TXiCopieUtilisateur;
class TXiFonctionDansEntreprise;
class TXiLieu;

struct TypeContact {
  uint32_t Ident = 0;
  uint32_t NumeroCivilite = 0;
  std::string Nom;
  std::string Prenoms;
  TypeChaineChiffree Email;
  TypeTelephoneChiffre TelephoneFixe;
  TypeTelephoneChiffre TelephonePortable;
  TypeTelephoneChiffre Fax;
  TDateTime DateNaissance = 0;
  uint32_t NumeroLieuNaissance = 0;
  TypeChaineChiffree CodeFiscal;
  uint32_t NumeroFonction = 0;
  bool AvecReceptionSMS = false;
  bool AvecReceptionEMAIL = false;
  uint32_t Proprietaire = 0;
  TypeChaineChiffree Identifiant;
  friend bool operator==(const TypeContact&, const TypeContact&) = default;
};
QV_ENREGISTREMENT(TypeContact, Ident, NumeroCivilite, Nom, Prenoms, Email, TelephoneFixe, TelephonePortable, Fax,
                  DateNaissance, NumeroLieuNaissance, CodeFiscal, NumeroFonction, AvecReceptionSMS, AvecReceptionEMAIL,
                  Proprietaire, Identifiant)
QV_TABLE_QV_EXTERNE(qv::TypeContact)

class TXiContact_Base : public TXiTableQV<TypeContact> {
  QV_CLASSE(TXiContact_Base, TXiClientServeur_)
  TXiContact_Base(TXiCivilite* ACivilites, TXiCopieUtilisateur* ACopiesUtilisateur, TXiFonctionDansEntreprise* AFonctions,
                  TXiLieu* ALieux);
  TXiCivilite* Civilites() const { return FCivilites; }
  TXiCopieUtilisateur* CopiesUtilisateur() const { return FCopiesUtilisateur; }
  TXiFonctionDansEntreprise* Fonctions() const { return FFonctions; }
  TXiLieu* Lieux() const { return FLieux; }

private:
  TXiCivilite* FCivilites;                // not owned
  TXiCopieUtilisateur* FCopiesUtilisateur;  // not owned
  TXiFonctionDansEntreprise* FFonctions;  // not owned
  TXiLieu* FLieux;                        // not owned
};

class TXiContact : public TXiContact_Base {
  QV_CLASSE(TXiContact, TXiContact_Base)
  using TXiContact_Base::TXiContact_Base;
  // Owned by the connected user's copy.
  void InitialiserArticle(TypeContact& ARecord) const override;
  uint32_t NumeroParNomPrenomsEmail(const std::string& ANom, const std::string& APrenoms,
                                    const TypeChaineChiffree& AEmail) const {
    return NumeroPar(1, 0, &TypeContact::Nom, ANom, &TypeContact::Prenoms, APrenoms, &TypeContact::Email, AEmail);
  }
  std::vector<uint32_t> ListeParCivilite(uint32_t ANumeroCivilite) const {
    return ListePar(3, 1, &TypeContact::NumeroCivilite, ANumeroCivilite);
  }
  std::vector<uint32_t> ListeParProprietaire(uint32_t AProprietaire) const {
    return ListePar(4, 1, &TypeContact::Proprietaire, AProprietaire);
  }
  // 0 for an empty identifier, even when contacts have none.
  uint32_t NumeroParIdentifiant(const TypeChaineChiffree& AIdentifiant) const {
    return AIdentifiant.IsEmpty() ? 0 : NumeroPar(2, 0, &TypeContact::Identifiant, AIdentifiant);
  }
};

}  // namespace qv
