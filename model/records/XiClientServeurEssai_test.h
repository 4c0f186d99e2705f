// Small business tables for the tests of the client/server tables: rooms, and courses that
// point at a room by number and by ident, at a parent course, and at a room or a course
// chosen by a genre field.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Enumeration.h"
#include "core/base/OptionsLibrairies.h"
#include "core/serialisation/Enregistrement.h"
#include "model/records/XiClientServeur.h"

namespace qv::essai_cs {

QV_ENUMERATION(TypeGenreCible, gcSalle, gcCours, gcSansTable, gcSalleBis)

struct TypeSalle {
  uint32_t Ident = 0;
  std::string Nom;
};
QV_ENREGISTREMENT(TypeSalle, Ident, Nom)

struct TypeCours {
  uint32_t Ident = 0;
  uint32_t Salle = 0;       // a room's number
  uint32_t IdentSalle = 0;  // a room's ident
  uint32_t Parent = 0;      // a course's number
  TypeGenreCible Genre = gcSalle;
  uint32_t Cible = 0;  // a room or a course by Genre
  std::string Libelle;
};
QV_ENREGISTREMENT(TypeCours, Ident, Salle, IdentSalle, Parent, Genre, Cible, Libelle)

// "Ident" of another type than Cardinal: no ident.
struct TypeSansIdent {
  int32_t Ident = 0;
  uint32_t Valeur = 0;
};
QV_ENREGISTREMENT(TypeSansIdent, Ident, Valeur)

struct TypeEquipe {
  uint32_t Ident = 0;
  std::array<uint32_t, 2> Membres{};  // courses' numbers
};
QV_ENREGISTREMENT(TypeEquipe, Ident, Membres)

class TTableSalles : public TXiClientServeur<TypeSalle> {
  QV_CLASSE(TTableSalles, TXiClientServeur<TypeSalle>)
};

class TTableCours : public TXiClientServeur<TypeCours> {
  QV_CLASSE(TTableCours, TXiClientServeur<TypeCours>)
  explicit TTableCours(TTableSalles* ASalles) : FSalles(ASalles) {}
  void DeclarerReferencements() override {
    DeclarerReferencement("Salle", FSalles, true);
    DeclarerReferencementParIdent("IdentSalle", FSalles, true);
    DeclarerReferencement("Parent", this, true);
    DeclarerReferencementParGenre(&InfoType<TypeGenreCible>(), false, "Cible", "Genre", true);
  }
  TTableSalles* FSalles;
};

class TTableSansIdent : public TXiClientServeur<TypeSansIdent> {
  QV_CLASSE(TTableSansIdent, TXiClientServeur<TypeSansIdent>)
};

class TTableEquipes : public TXiClientServeur<TypeEquipe> {
  QV_CLASSE(TTableEquipes, TXiClientServeur<TypeEquipe>)
  explicit TTableEquipes(TTableCours* ACours) : FCours(ACours) {}
  void DeclarerReferencements() override { DeclarerReferencement("Membres[*]", FCours, true); }
  TTableCours* FCours;
};

template <class T>
using TPtr = std::unique_ptr<T, TLibererObjet>;

// Rooms, courses and teams wired as a base of tables does it: genre associations first,
// then the references.
struct TBaseEssai {
  TPtr<TAssocParGenreValeurEtTable> FAssoc{Creer<TAssocParGenreValeurEtTable>()};
  TPtr<TTableSalles> FSalles{Creer<TTableSalles>()};
  TPtr<TTableCours> FCours{Creer<TTableCours>(FSalles.get())};
  TPtr<TTableEquipes> FEquipes{Creer<TTableEquipes>(FCours.get())};

  TBaseEssai() {
    FAssoc->Associer(gcSalle, FSalles.get());
    FAssoc->Associer(gcCours, FCours.get());
    FAssoc->Associer(gcSalleBis, FSalles.get());
    for (TXiClientServeur_* T : Tables()) {
      T->AffecterAssocGenres(FAssoc.get());
      T->DeclarerReferencements();
    }
  }
  ~TBaseEssai() {
    FEquipes.reset();
    FCours.reset();
  }
  std::vector<TXiClientServeur_*> Tables() const { return {FSalles.get(), FCours.get(), FEquipes.get()}; }

  uint32_t Salle(const std::string& ANom) { return FSalles->Ajouter(TypeSalle{0, ANom}); }
  uint32_t Cours(const TypeCours& ACours) { return FCours->Ajouter(ACours); }
};

// Sets a library option for the scope of a test.
template <class T>
class TOptionTemporaire {
public:
  TOptionTemporaire(T& AOption, T AValeur) : FOption(AOption), FAncienne(AOption) { AOption = AValeur; }
  ~TOptionTemporaire() { FOption = FAncienne; }

private:
  T& FOption;
  T FAncienne;
};

}  // namespace qv::essai_cs
