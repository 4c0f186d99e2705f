// Results: the outcome of an operation as a serialisable, reference-counted object (a
// success, an error with its message, a cancellation, or a tree of them) that travels back
// to remote callers and becomes an exception when the caller must stop.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/base/Ensemble.h"
#include "core/base/Formater.h"
#include "core/serialisation/ObjetSerialisable.h"

namespace qv {

class Exception;
struct IResultat;
using IResultats = std::vector<TRef<IResultat>>;

struct IResultat : IInterface {
  QV_INTERFACE("{AC15BF1D-9D54-4066-8558-52E28EF62EC8}");
  virtual std::string GetMessage() = 0;
  virtual bool EstUneErreur() = 0;
  virtual bool EstUneAnnulation() = 0;
  virtual int32_t NbResultats() = 0;
  virtual IResultats GetResultats() = 0;
  // Every descendant, depth first.
  virtual IResultats GetTousLesResultats() = 0;
  // A new exception carrying this result; the caller raises or frees it.
  virtual Exception* CreerException() = 0;
  virtual void AjouterResultat(TRef<IResultat> AResultat) = 0;
  virtual void AjouterDans(TRef<IResultat> AResultat) = 0;
};

struct IResultatAvecTitre : IInterface {
  QV_INTERFACE("{1EAFF3FC-B25F-42B0-81AA-AFA9D7773B01}");
  virtual std::string GetTitre() = 0;
};

struct IErreur : IResultat {
  QV_INTERFACE("{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}");
  // Adds this error under AResultat, which becomes a new error with AMessage when nil.
  virtual void AjouterDansResultat(TRef<IResultat>& AResultat, const std::string& AMessage) = 0;
};

struct IErreurStatut : IErreur {
  QV_INTERFACE("{EDED4606-67B7-4C97-AA7C-A96194223A5A}");
  virtual bool EstStatut2() = 0;
  virtual bool EstStatut3() = 0;
  virtual bool EstStatut6Ou7() = 0;
  virtual bool EstStatut7() = 0;
  virtual bool EstStatut5() = 0;
  virtual bool EstSansStatut2Ni4Ni5() = 0;
};

class TResultat : public TAvecInterfaces<TObjetSerialisable, IResultat> {
  QV_CLASSE_SERIALISABLE(TResultat, TObjetSerialisable)
  // A result always frees itself with its last reference, whatever the flag.
  explicit TResultat(bool AAutoLiberation = true);

  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

  std::string GetMessage() override { return std::string(); }
  bool EstUneErreur() override { return false; }
  bool EstUneAnnulation() override { return false; }
  int32_t NbResultats() override { return static_cast<int32_t>(FResultats.size()); }
  IResultats GetResultats() override { return FResultats; }
  IResultats GetTousLesResultats() override;
  Exception* CreerException() override;
  void AjouterResultat(TRef<IResultat> AResultat) override;
  void AjouterDans(TRef<IResultat> AResultat) override;

private:
  IResultats FResultats;
};

class TResultatAvecTitre : public TAvecInterfaces<TResultat, IResultatAvecTitre> {
  QV_CLASSE_SERIALISABLE(TResultatAvecTitre, TResultat)
  using TAvecInterfaces::TAvecInterfaces;
  std::string GetTitre() override { return std::string(); }
};

class TErreur_ : public TAvecInterfaces<TResultat, IErreur> {
  QV_CLASSE_SERIALISABLE(TErreur_, TResultat)
  using TAvecInterfaces::TAvecInterfaces;

  // The IResultat operations of the IErreur branch are those of TResultat.
  std::string GetMessage() override { return TResultat::GetMessage(); }
  bool EstUneErreur() override { return true; }
  bool EstUneAnnulation() override { return TResultat::EstUneAnnulation(); }
  int32_t NbResultats() override { return TResultat::NbResultats(); }
  IResultats GetResultats() override { return TResultat::GetResultats(); }
  IResultats GetTousLesResultats() override { return TResultat::GetTousLesResultats(); }
  Exception* CreerException() override { return TResultat::CreerException(); }
  void AjouterResultat(TRef<IResultat> AResultat) override { TResultat::AjouterResultat(std::move(AResultat)); }
  void AjouterDans(TRef<IResultat> AResultat) override { TResultat::AjouterDans(std::move(AResultat)); }
  void AjouterDansResultat(TRef<IResultat>& AResultat, const std::string& AMessage) override;
};

class TErreur : public TErreur_ {
  QV_CLASSE_SERIALISABLE(TErreur, TErreur_)
  explicit TErreur(bool AAutoLiberation = true) : TErreur_(AAutoLiberation) {}
  explicit TErreur(std::string AMessage) : TErreur_(true), FMessage(std::move(AMessage)) {}
  explicit TErreur(const char* AMessage) : TErreur(std::string(AMessage)) {}

  std::string GetMessage() override { return FMessage; }
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  std::string FMessage;
};

class TErreurAnnulation : public TErreur {
  QV_CLASSE_SERIALISABLE(TErreurAnnulation, TErreur)
  using TErreur::TErreur;
  bool EstUneAnnulation() override { return true; }
};

// Status flags 0 to 7 of an error; they stay on this side (only the message travels).
enum TypeFlagStatutErreur : uint8_t { se0, se1, se2, se3, se4, se5, se6, se7 };
using TypeStatutErreur = TEnsemble<TypeFlagStatutErreur, se7>;

class TErreurStatut : public TAvecInterfaces<TErreur, IErreurStatut> {
  QV_CLASSE_SERIALISABLE(TErreurStatut, TErreur)
  explicit TErreurStatut(bool AAutoLiberation = true) : TAvecInterfaces(AAutoLiberation) {}
  TErreurStatut(std::string AMessage, TypeStatutErreur AStatut) : TAvecInterfaces(std::move(AMessage)), FStatut(AStatut) {}

  std::string GetMessage() override { return TErreur::GetMessage(); }
  bool EstUneErreur() override { return true; }
  bool EstUneAnnulation() override { return FStatut.Contient(se4); }
  int32_t NbResultats() override { return TErreur::NbResultats(); }
  IResultats GetResultats() override { return TErreur::GetResultats(); }
  IResultats GetTousLesResultats() override { return TErreur::GetTousLesResultats(); }
  Exception* CreerException() override { return TErreur::CreerException(); }
  void AjouterResultat(TRef<IResultat> AResultat) override { TErreur::AjouterResultat(std::move(AResultat)); }
  void AjouterDans(TRef<IResultat> AResultat) override { TErreur::AjouterDans(std::move(AResultat)); }
  void AjouterDansResultat(TRef<IResultat>& AResultat, const std::string& AMessage) override {
    TErreur::AjouterDansResultat(AResultat, AMessage);
  }
  bool EstStatut2() override { return FStatut.Contient(se2); }
  bool EstStatut3() override { return FStatut.Contient(se3); }
  bool EstStatut6Ou7() override { return FStatut.Contient(se6) || FStatut.Contient(se7); }
  bool EstStatut7() override { return FStatut.Contient(se7); }
  bool EstStatut5() override { return FStatut.Contient(se5); }
  bool EstSansStatut2Ni4Ni5() override { return !FStatut.Contient(se2) && !FStatut.Contient(se4) && !FStatut.Contient(se5); }

private:
  TypeStatutErreur FStatut;
};

// Adds AErreur under AResultat (a new TErreur with AMessage when nil); nil AErreur: nothing.
// An AErreur that is no result raises.
void AjouterErreur(IInterface* AErreur, TRef<IResultat>& AResultat, const std::string& AMessage);
// The same; the format is filled only when AResultat must be created.
void AjouterErreur(IInterface* AErreur, TRef<IResultat>& AResultat, const std::string& AFormat,
                   std::initializer_list<TValeurFormat> AArguments);

// What reference conversions need of a client/server table.
struct ITableReferences {
  virtual ~ITableReferences() = default;
  virtual uint32_t NumeroDeIdent(int32_t AIdent) = 0;
  virtual int32_t IdentDeNumero(uint32_t ANumero) = 0;
  virtual std::string NomClasseTable() = 0;
};

// The article number of an identifier; a missing article is reported under AResultat
// (AObjet: what is being read, for the message) unless a default is given.
uint32_t NumeroArticleDepuisIdent(ITableReferences* ATable, int32_t AIdent, bool AIdentNulManquant, const TObjet* AObjet,
                                  TRef<IResultat>& AResultat, bool AAvecDefaut = false, uint32_t ADefaut = 0);
int32_t IdentArticleDepuisNumero(ITableReferences* ATable, uint32_t ANumero, bool ANumeroNulManquant, const TObjet& AObjet,
                                 TRef<IResultat>& AResultat, bool AAvecDefaut = false, int32_t ADefaut = 0);

// Texts of a result for journals and messages.
std::string TexteCompletResultat(IResultat* AResultat, bool AAvecTitre, const std::string& ASeparateur);
std::vector<std::string> MessagesDistinctsResultat(IResultat* AResultat);
std::string MessagesDistinctsEnChaine(IResultat* AResultat, const std::string& ASeparateur);

}  // namespace qv
