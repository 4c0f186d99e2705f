// Serialisable exceptions: an exception raised while serving a remote call is written to
// the caller with its class and data and raised again there. Exceptions are ordinary
// exception objects: their interface counts do nothing, whoever holds one owns it.
#pragma once

#include <memory>
#include <string>

#include "core/base/Enumeration.h"
#include "core/base/Exceptions.h"
#include "core/base/Version.h"
#include "core/serialisation/ExtensionsApplication.h"
#include "core/serialisation/Resultat.h"

namespace qv {

// Declares a serialisable exception class; place it first in the class body.
#define QV_EXCEPTION_SERIALISABLE(NOM, PARENT)                          \
  QV_CLASSE_SERIALISABLE(NOM, PARENT)                                   \
  std::string ClassName() const override { return #NOM; }               \
  [[noreturn]] void Lever() const override { throw *this; }

// Creates exceptions of T with their default constructor (empty message, no result).
template <class T>
class TInstanciateurExceptionSerialisable : public TCustomInstanciateur {
public:
  TInstanciateurExceptionSerialisable() : TCustomInstanciateur(ClasseDe<T>()) {}
  TObjet* Instancier() override { return nullptr; }
  TRef<IInterface> InstancierInterface() override { return static_cast<IFSTout*>(new T()); }
};

class EExceptionSerialisable : public Exception, public IFSTout, public IAvecMetaInfoClasse, public IObjetNonCompte {
  QV_CLASSE_SERIALISABLE(EExceptionSerialisable, Exception)
  explicit EExceptionSerialisable(std::string AMessage = std::string()) : Exception(std::move(AMessage)) {}
  std::string ClassName() const override { return "EExceptionSerialisable"; }
  // Raises a copy of this exception with its own class.
  [[noreturn]] virtual void Lever() const { throw *this; }

  int32_t QueryInterface(const TGUID& AIID, void** AObj) override;
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }
  void Detruire() override { delete this; }

  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

  template <class T>
  static void InitialiserMetaInfoClasse(IMetaInfoClasse& AMetaInfo) {
    AjouterExtensionNeuve(AMetaInfo, IInstanciateur::IID, Creer<TInstanciateurExceptionSerialisable<T>>());
  }
  template <class T>
  static void CompleterMetaInfoClasse(IMetaInfoClasse&) {}

protected:
  virtual bool ObtenirInterface(const TGUID& AIID, void** AObj);
};

// The shape of exceptions whose data are the message and one more text, written after it.
class EExceptionAvecTexte : public EExceptionSerialisable {
public:
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
  EExceptionAvecTexte() = default;
  EExceptionAvecTexte(std::string AMessage, std::string ATexte)
      : EExceptionSerialisable(std::move(AMessage)), FTexte(std::move(ATexte)) {}
  std::string FTexte;
};

class EExceptionSerialisableAvecTitre : public EExceptionAvecTexte {
  QV_EXCEPTION_SERIALISABLE(EExceptionSerialisableAvecTitre, EExceptionSerialisable)
  EExceptionSerialisableAvecTitre() = default;
  EExceptionSerialisableAvecTitre(std::string AMessage, std::string ATitre)
      : EExceptionAvecTexte(std::move(AMessage), std::move(ATitre)) {}
  const std::string& Titre() const { return FTexte; }
};

// An exception of any other kind, as it travels: its message and its class name.
class EExceptionRendueSerialisable : public EExceptionAvecTexte {
  QV_EXCEPTION_SERIALISABLE(EExceptionRendueSerialisable, EExceptionSerialisable)
  EExceptionRendueSerialisable() = default;
  EExceptionRendueSerialisable(std::string AMessage, std::string ANomClasseExceptionOrigine)
      : EExceptionAvecTexte(std::move(AMessage), std::move(ANomClasseExceptionOrigine)) {}
  const std::string& NomClasseExceptionOrigine() const { return FTexte; }
};

struct IExceptionAvecResultat : IInterface {
  QV_INTERFACE("{C275F90D-68F5-418E-82DF-A3280560C496}");
  virtual TRef<IResultat> GetResultat() = 0;
};

class EResultat : public TAvecInterfaces<EExceptionSerialisable, IExceptionAvecResultat> {
  QV_EXCEPTION_SERIALISABLE(EResultat, EExceptionSerialisable)
  // The message is the result's, when there is one.
  explicit EResultat(TRef<IResultat> AResultat = nullptr);
  TRef<IResultat> GetResultat() override { return FResultat; }
  // AResultat receives the carried result as a sub-result and becomes the carried result.
  void AjouterResultatParent(TRef<IResultat> AResultat);
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  TRef<IResultat> FResultat;
};

class EResultatAnnulation : public EResultat {
  QV_EXCEPTION_SERIALISABLE(EResultatAnnulation, EResultat)
  using EResultat::EResultat;
};

// Why reading a base failed: the base files engine raises these with a result.
class EExceptionZud : public EResultat {
  QV_EXCEPTION_SERIALISABLE(EExceptionZud, EResultat)
  using EResultat::EResultat;
};

#define QV_EXCEPTION_ZUD(NOM, PARENT)              \
  class NOM : public PARENT {                      \
    QV_EXCEPTION_SERIALISABLE(NOM, PARENT)         \
    using PARENT::PARENT;                          \
  }
QV_EXCEPTION_ZUD(EExceptionAbandonUtilisateur, EExceptionZud);
QV_EXCEPTION_ZUD(EExceptionDeserializationZudDonnee, EExceptionZud);
QV_EXCEPTION_ZUD(EExceptionLectureStream, EExceptionZud);
QV_EXCEPTION_ZUD(EExceptionLectureFichier, EExceptionZud);
QV_EXCEPTION_ZUD(EExceptionFormatFichierInconnu, EExceptionZud);
QV_EXCEPTION_ZUD(EExceptionFichierManquant, EExceptionZud);
QV_EXCEPTION_ZUD(EExceptionLectureCommandesSurConversion, EExceptionZud);
QV_EXCEPTION_ZUD(EExceptionLectureConflitCommandeCreationArticleInitial, EExceptionZud);
QV_EXCEPTION_ZUD(EExceptionAbandonEcriture, EExceptionZud);
QV_EXCEPTION_ZUD(EExceptionSerializationZudDonnee, EExceptionZud);
QV_EXCEPTION_ZUD(EExceptionEcritureFichier, EExceptionZud);
QV_EXCEPTION_ZUD(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier);
QV_EXCEPTION_ZUD(EExceptionEcritureDisqueNonPret, EExceptionEcritureFichier);
QV_EXCEPTION_ZUD(EExceptionEcritureCommande, EExceptionZud);
QV_EXCEPTION_ZUD(EExceptionSerialisationArticle, EExceptionZud);
QV_EXCEPTION_ZUD(EExceptionDeserialisationArticle, EExceptionZud);
QV_EXCEPTION_ZUD(EExceptionVerrouillageFichier, EExceptionZud);
QV_EXCEPTION_ZUD(EExceptionControlePostLecture, EExceptionZud);
QV_EXCEPTION_ZUD(EExceptionControlePreEcriture, EExceptionZud);
QV_EXCEPTION_ZUD(EExceptionArretServeurNecessaire, EExceptionZud);
QV_EXCEPTION_ZUD(EExceptionArretClientNecessaire, EExceptionZud);

// Ordinals 1, 2, 4 to 8, 11 and 12 are never produced here but are valid when read.
QV_ENUMERATION(TypeCauseAbandonLecture, PasDErreur, CauseReservee1, CauseReservee2, VersionUlterieure, CauseReservee4,
               CauseReservee5, CauseReservee6, CauseReservee7, CauseReservee8, ResterSilencieux, CausePreRenseignee,
               CauseReservee11, CauseReservee12, ErreurInconnue)

// Raises the exception AResultat makes (CreerException), with its own class.
[[noreturn]] void LeverExceptionDuResultat(IResultat& AResultat);

class EExceptionAbandonLecture : public EExceptionZud {
  QV_EXCEPTION_SERIALISABLE(EExceptionAbandonLecture, EExceptionZud)
  EExceptionAbandonLecture() = default;
  EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, TRef<IResultat> AErreur)
      : EExceptionZud(std::move(AErreur)), FCause(ACause) {}
  TypeCauseAbandonLecture Cause() const { return FCause; }
  const std::string& Titre() const { return FTitre; }
  void AffecterMessageEtTitre(std::string AMessage, std::string ATitre);
  virtual void DeterminerMessageEtTitreSelonCause();
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
  void SetTitre(std::string ATitre) { FTitre = std::move(ATitre); }

private:
  TypeCauseAbandonLecture FCause = PasDErreur;
  std::string FTitre;
};

class EExceptionAbandonLectureVersionUlterieure : public EExceptionAbandonLecture {
  QV_EXCEPTION_SERIALISABLE(EExceptionAbandonLectureVersionUlterieure, EExceptionAbandonLecture)
  EExceptionAbandonLectureVersionUlterieure() = default;
  EExceptionAbandonLectureVersionUlterieure(IInformationApplication& AInformationApplication, const TypeVersion& AVersionLue,
                                            std::string AURLSiteWeb, bool AEnConsult, bool ACommandeMAJ,
                                            TRef<IResultat> AErreur);
  void DeterminerMessageEtTitreSelonCause() override;
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  std::string FURLSiteWeb;
  bool FCommandeMAJ = false;
  bool FEnConsult = false;
  std::string FNomProduit;
  std::string FVersionLue;
};

class EExceptionAbandonPourRecuperationBackup : public EExceptionZud {
  QV_EXCEPTION_SERIALISABLE(EExceptionAbandonPourRecuperationBackup, EExceptionZud)
  EExceptionAbandonPourRecuperationBackup() = default;
  // The backup's file name stays on this side: it does not travel.
  EExceptionAbandonPourRecuperationBackup(std::string ANomFichierBackup, TRef<IResultat> AErreur)
      : EExceptionZud(std::move(AErreur)), FNomFichierBackup(std::move(ANomFichierBackup)) {}
  const std::string& NomFichierBackup() const { return FNomFichierBackup; }

private:
  std::string FNomFichierBackup;
};

// Failures of the files a caller manages on the server from a distance, with a dialog title.
class EExceptionGestionFichierADistance : public EExceptionAvecTexte {
  QV_EXCEPTION_SERIALISABLE(EExceptionGestionFichierADistance, EExceptionSerialisable)
  EExceptionGestionFichierADistance() = default;
  EExceptionGestionFichierADistance(std::string AMessage, std::string ATitre)
      : EExceptionAvecTexte(std::move(AMessage), std::move(ATitre)) {}
  const std::string& Titre() const { return FTexte; }
};

// Asks the caller for a new file name (a base to save under the new format).
class EExceptionGFADDemandeEnregistrerSous : public EExceptionGestionFichierADistance {
  QV_EXCEPTION_SERIALISABLE(EExceptionGFADDemandeEnregistrerSous, EExceptionGestionFichierADistance)
  using EExceptionGestionFichierADistance::EExceptionGestionFichierADistance;
};

// How an exception travels: any exception as the bytes of the whole-object form (one that
// is not serialisable goes as an EExceptionRendueSerialisable), and back.
std::string ExceptionEnOctets(const std::exception& AException, TRef<IContexteSerialisation> AContexte = nullptr);
// Raises a read error for bytes that hold no exception.
std::unique_ptr<EExceptionSerialisable> ExceptionDepuisOctets(std::string_view AOctets,
                                                              TRef<IContexteSerialisation> AContexte = nullptr);

}  // namespace qv
