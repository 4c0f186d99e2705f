// Every base the server has open, by number: the list creates bases through an instanciator,
// frees them, answers questions about a base by number and announces additions and removals
// through its publisher. A subscriber follows the events of one base, or of all, as bases
// come and go; TUtilZurUriz answers over the one list of the process.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Enumeration.h"
#include "core/base/Publisher.h"
#include "core/serialisation/ObjetInterfacableExtensible.h"
#include "model/basefiles/InstanciateurBase.h"
#include "model/basefiles/ZurUriz.h"

namespace qv {

// Both owned by the list; a free number has both nil.
struct TypeCoupleBaseXiZurUriz {
  TZurUriz* ZurUriz = nullptr;
  TBaseXi* BaseXi = nullptr;
};

// ELB_AjoutManuel: a base added by hand; followed like a creation, never sent by the list.
QV_ENUMERATION(TypeEvenementListeBase, ELB_AjoutCreation, ELB_AjoutManuel, ELB_Suppression)

// Each event goes under a path of one name, its value's name; the argument is the base's
// TypeCoupleBaseXiZurUriz.
class TPublisherListeBases : public TPublisher {
public:
  static std::vector<std::string> EvenementListeBases(TypeEvenementListeBase AEvt);
  void NotifierEvenementListeBases(TypeEvenementListeBase AEvt, TypeCoupleBaseXiZurUriz* AArg);
  // Raises EArgumentInvalide for a name that is no event of the list.
  static TypeEvenementListeBase QuelEvenementListeBases(const std::string& AMorceauEvt);
};

struct IListeZurUrizs : IInterface {
  QV_INTERFACE("{E36EF2AD-89B2-4AD5-8CEE-40632EC65D43}");
  virtual TZurUriz* ZurUrizPubliee() = 0;
  virtual TRef<IInstanciateurBase> GetInstanciateur() = 0;
  virtual bool AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) = 0;
  virtual TPublisherListeBases& GetPublisher() = 0;
  // AInstanciateur nil: the default one. ANumero must be free (PremierNumeroLibre).
  virtual TZurUriz* AjouterBase(int32_t ANumero, IInstanciateurBase* AInstanciateur) = 0;
  // Out-of-range numbers give nil, False or an empty text.
  virtual TZurUriz* ZurUriz(int32_t ANumero) = 0;
  virtual TBaseXi* BaseXi(int32_t ANumero) = 0;
  virtual void SupprimerBase(int32_t ANumero) = 0;
  // -1 for nil or a base not in the list.
  virtual int32_t NumeroDeZurUriz(TZurUriz* AZurUriz) = 0;
  virtual bool Existe(int32_t ANumero) = 0;
  virtual bool EstChargee(int32_t ANumero) = 0;
  virtual bool SessionModifiee(int32_t ANumero) = 0;
  virtual std::string NomFichierSeul(int32_t ANumero) = 0;
  virtual std::string NomAffiche(int32_t ANumero) = 0;
  // With the trailing separator.
  virtual std::string Repertoire(int32_t ANumero) = 0;
  // AExclu: a number reserved by the caller, -1 for none.
  virtual int32_t PremierNumeroLibre(int32_t AExclu) = 0;
  // Frees every base without any event.
  virtual void Vider() = 0;
};

class TListeZurUrizs : public TAvecInterfaces<TObjetInterfacableExtensible, IListeZurUrizs> {
public:
  explicit TListeZurUrizs(TRef<IInstanciateurBase> AInstanciateur);
  void BeforeDestruction() override;

  TZurUriz* ZurUrizPubliee() override { return FInstanciateur ? FInstanciateur->ZurUrizPubliee() : nullptr; }
  TRef<IInstanciateurBase> GetInstanciateur() override { return FInstanciateur; }
  bool AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) override {
    return TObjetInterfacableExtensible::AjouterExtension(AGuid, AExtension);
  }
  TPublisherListeBases& GetPublisher() override { return FPublisher; }
  TZurUriz* AjouterBase(int32_t ANumero, IInstanciateurBase* AInstanciateur) override;
  TZurUriz* ZurUriz(int32_t ANumero) override;
  TBaseXi* BaseXi(int32_t ANumero) override;
  void SupprimerBase(int32_t ANumero) override;
  int32_t NumeroDeZurUriz(TZurUriz* AZurUriz) override;
  bool Existe(int32_t ANumero) override { return ZurUriz(ANumero) != nullptr; }
  bool EstChargee(int32_t ANumero) override;
  bool SessionModifiee(int32_t ANumero) override;
  std::string NomFichierSeul(int32_t ANumero) override;
  std::string NomAffiche(int32_t ANumero) override;
  std::string Repertoire(int32_t ANumero) override;
  int32_t PremierNumeroLibre(int32_t AExclu) override;
  void Vider() override;

  // More bases than this is a caller's error, not a reason to allocate.
  static constexpr int32_t KNombreMaxBases = 4096;

private:
  TZurUriz* BaseChargee(int32_t ANumero);

  std::vector<TypeCoupleBaseXiZurUriz> FCellules;
  TRef<IInstanciateurBase> FInstanciateur;
  TPublisherListeBases FPublisher;
};

// Follows the events of base ARangBase (-1: every base) of a list: attached to a base when
// it is added after this object was made, its session callback detached when it goes.
class TAbonneurEvenementListeZurUriz : public TObjet {
public:
  TAbonneurEvenementListeZurUriz(TRef<IListeZurUrizs> AListeZurUrizs, int32_t ARangBase,
                                 TEvenementZurUriz AFctEvenementZurUriz,
                                 TSessionDeTravailChangeEvent AFctSessionTravail = {});
  ~TAbonneurEvenementListeZurUriz() override;

private:
  void SurEvenementListe(TPublisher& ASender, TypeCheminEvenement AEvenement, void* AArg);
  bool Suit(int32_t ANumero) const { return FRangBase == -1 || FRangBase == ANumero; }

  TRef<IListeZurUrizs> FListeZurUrizs;
  int32_t FRangBase;
  TEvenementZurUriz FFctEvenementZurUriz;
  TSessionDeTravailChangeEvent FFctSessionTravail;
  std::vector<TZurUriz*> FSuivies;  // not owned
};

// Helpers over the list of the process; with none set they answer as for an absent base.
class TUtilZurUriz {
public:
  static void AffecterListeZurUrizs(TRef<IListeZurUrizs> AListeZurUrizs);
  static void LibererListeZurUrizs() { AffecterListeZurUrizs(nullptr); }
  // The full path of the base's file, loaded or not.
  static std::string NomBaseComplet(int32_t ANumero);
  static std::string NomBaseFichierSeul(int32_t ANumero);
  static bool SessionModifiee(int32_t ANumero);
};

}  // namespace qv
