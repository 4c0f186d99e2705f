// References between client/server tables: a Cardinal field of a record holding the number
// or the ident of an article of another table, whose target table is fixed or chosen by a
// genre field of the same record. The owner table tests records against them, refuses to
// delete an article still pointed at, and finds the articles pointing at a given one.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/base/Classe.h"
#include "core/base/Liste.h"
#include "core/base/Objet.h"
#include "core/serialisation/InfoChamp.h"
#include "model/records/HookXi.h"

namespace qv {

class TXiClientServeur_;
class TIndexComparaison_;

// Given a reference being carried to another base, answers the value to store in its
// field: (target table, target number, the field holds an ident, 0 is allowed, the test of
// a target class change: (old class, new class) -> accepted).
using TAccepterClasseCible = std::function<bool(TClasse AAncienneClasse, TClasse ANouvelleClasse)>;
using TTraducteurReference = std::function<uint32_t(TXiClientServeur_* ATableCible, uint32_t ANumeroCible, bool AParIdent,
                                                    bool ANullAutorise, const TAccepterClasseCible& AAccepterClasseCible)>;

// Forbidden target values, a linked list (freeing a node frees the rest).
class TListeValInterdites : public TObjet {
public:
  explicit TListeValInterdites(uint32_t AValeur, TListeValInterdites* ANext = nullptr) : FValeur(AValeur), FNext(ANext) {}
  ~TListeValInterdites() override;
  bool Contient(uint32_t AValeur) const;
  uint32_t FValeur;
  TListeValInterdites* FNext;
};

class TReferencement : public TObjet {
public:
  TReferencement(TXiClientServeur_* AOwner, const TInfoChamp* AChamp) : FChamp(AChamp), FOwner(AOwner) {}

  virtual bool EstValide(const void* ARecord, bool ASansValeursInterdites) const = 0;
  virtual TXiClientServeur_* TableCible(const void* ARecord) const = 0;
  virtual uint32_t NumeroCible(const void* ARecord) const = 0;
  virtual void TransformerReference(void* ARecord, const TTraducteurReference& ATraducteur) = 0;
  virtual bool AccepterClasseCible(TClasse AAncienneClasse, TClasse ANouvelleClasse) = 0;
  virtual bool EstAutoReference() const = 0;
  virtual void Initialiser() = 0;
  virtual bool MemeReference(const void* ARecord1, const void* ARecord2) const = 0;
  virtual std::vector<TXiClientServeur_*> TablesCibles() const = 0;
  virtual void LibererValeursInterdites() = 0;
  virtual TypeListe<uint32_t> ListeNumerosReferencant(TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                                                      bool AIgnorerAutoreference) const = 0;
  virtual std::string ToString() const = 0;

  // ToString followed by the numbers: "…[3, 7]".
  std::string ToStringAvecNumeros(TypeNumeros ANumeros) const;

  const TInfoChamp* Champ() const { return FChamp; }
  TXiClientServeur_* Owner() const { return FOwner; }

protected:
  const TInfoChamp* FChamp;
  TXiClientServeur_* FOwner;
};

using TReferencements = std::vector<TReferencement*>;

class TImplReferencement : public TReferencement {
public:
  TImplReferencement(TXiClientServeur_* AOwner, const TInfoChamp* AChamp, bool ANullAutorise, bool AParIdent,
                     std::vector<const TInfoChamp*> AChampsRecherche);
  ~TImplReferencement() override;

  bool EstValide(const void* ARecord, bool ASansValeursInterdites) const override;
  uint32_t NumeroCible(const void* ARecord) const override;
  std::string ToString() const override;

  virtual const TListeValInterdites* ValeursInterdites(const void* ARecord) const = 0;
  virtual std::string NomCible() const = 0;

  bool NullAutorise() const { return FNullAutorise; }
  bool ParIdent() const { return FParIdent; }
  void SetParIdent(bool AParIdent) { FParIdent = AParIdent; }
  TIndexComparaison_* IndexRecherche() const { return FIndexRecherche_; }
  uint32_t ValeurBrute(const void* ARecord) const;

protected:
  // The owner's articles whose first FNbChamps key fields equal those of AScratch.
  void AjouterNumerosDeCle(const void* AScratch, uint32_t AExclu, TypeListe<uint32_t>& AListe) const;
  uint32_t ValeurCherchee(TXiClientServeur_* ATableDest, uint32_t ANumeroArticle) const;

  bool FNullAutorise;
  bool FParIdent;
  TIndexComparaison_* FIndexRecherche_;  // owned by the owner table (one of its hooks)
  int32_t FNbChamps;
};

// A reference to one fixed table (nil: every value is valid).
class TReferencementSimple : public TImplReferencement {
public:
  TReferencementSimple(TXiClientServeur_* AOwner, const TInfoChamp* AChamp, TXiClientServeur_* ATableDest,
                       bool ANullAutorise);
  static TReferencementSimple* CreateParIdent(TXiClientServeur_* AOwner, const TInfoChamp* AChamp,
                                              TXiClientServeur_* ATableDest, bool ANullAutorise);
  ~TReferencementSimple() override;

  TXiClientServeur_* TableCible(const void* ARecord) const override;
  void TransformerReference(void* ARecord, const TTraducteurReference& ATraducteur) override;
  bool AccepterClasseCible(TClasse AAncienneClasse, TClasse ANouvelleClasse) override;
  bool EstAutoReference() const override;
  void Initialiser() override;
  bool MemeReference(const void* ARecord1, const void* ARecord2) const override;
  std::vector<TXiClientServeur_*> TablesCibles() const override;
  void LibererValeursInterdites() override;
  TypeListe<uint32_t> ListeNumerosReferencant(TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                                              bool AIgnorerAutoreference) const override;
  const TListeValInterdites* ValeursInterdites(const void* ARecord) const override;
  std::string NomCible() const override;

  TXiClientServeur_* TableDest() const { return FTableDest; }

private:
  TXiClientServeur_* FTableDest;
  TListeValInterdites* FValsInterdites = nullptr;
};

// Which table each value of a genre enumeration designates, for every genre type of a base.
class TAssocParGenreValeurEtTable : public TObjet {
public:
  template <class TGenre>
  void Associer(TGenre AValeur, TXiClientServeur_* ATable) {
    const TInfoType& LInfo = InfoType<TGenre>();
    AssocierOrdinal(&LInfo, static_cast<uint8_t>(AValeur), ATable);
  }
  void AssocierOrdinal(const TInfoType* AInfosGenre, uint8_t AOrdinal, TXiClientServeur_* ATable);
  // The table of each value of the genre type (empty when the type was never associated).
  std::vector<TXiClientServeur_*> Tables(const TInfoType* AInfosGenre) const;

private:
  std::map<const TInfoType*, std::vector<TXiClientServeur_*>> FAssoc;
};

// A reference whose target table depends on the one-byte genre field of the record.
class TReferencementParGenre : public TImplReferencement {
public:
  TReferencementParGenre(TXiClientServeur_* AOwner, const TInfoType* AInfosGenre, const TInfoChamp* AChamp,
                         const TInfoChamp* AChampGenre, bool ANullAutorise);
  ~TReferencementParGenre() override;

  TXiClientServeur_* TableCible(const void* ARecord) const override;
  void TransformerReference(void* ARecord, const TTraducteurReference& ATraducteur) override;
  bool AccepterClasseCible(TClasse AAncienneClasse, TClasse ANouvelleClasse) override;
  bool EstAutoReference() const override;
  void Initialiser() override;
  bool MemeReference(const void* ARecord1, const void* ARecord2) const override;
  std::vector<TXiClientServeur_*> TablesCibles() const override;
  void LibererValeursInterdites() override;
  TypeListe<uint32_t> ListeNumerosReferencant(TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                                              bool AIgnorerAutoreference) const override;
  const TListeValInterdites* ValeursInterdites(const void* ARecord) const override;
  std::string NomCible() const override;

  const TInfoChamp* ChampGenre() const { return FChampGenre; }

private:
  uint8_t Genre(const void* ARecord) const;

  int32_t FMaxValGenre;
  uint8_t FGenreCibleTransfo = 0;
  bool FAvecTransfo = false;
  const TInfoChamp* FChampGenre;
  const TInfoType* FTypeInfoChampGenre;
  std::vector<TXiClientServeur_*> FTables;
  std::vector<TListeValInterdites*> FValsInterdites;
};

}  // namespace qv
