// The base-file formatter: reads and writes the sections of a base file (head and
// parameters, one section per stored block, the commands appended by commits) over its own
// stream, for the base files that created it. Each kind of base file is one formatter class
// (signature word, product, text encoding, old block names); the lists of classes of the
// planning base and of the users base choose the class of a file by its first word.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/serialisation/ObjetSerialisable.h"
#include "model/basefiles/FichierZurUriz.h"
#include "model/basefiles/FormatFichierBase.h"
#include "model/basefiles/SqueletteZudFichier.h"
#include "model/records/CommandeModification.h"
#include "model/records/ZudFormatter.h"

namespace qv {

// The reader of a base file read as one file: the walks of its sections that report them to
// a skeleton builder instead of loading them, and the rebuilding of a file from a skeleton.
struct IZudFormatterMonoFichier : IInterface {
  QV_INTERFACE("{6B0E3F52-9D1A-4C87-B2E4-51A8C7D09F3E}");
  // AConstructeur nil: into the base of the formatter's base files. AEnteteSeule: the head
  // alone is read and given to no one.
  virtual TRef<IResultat> LireEnteteEtParametres(TConstructeurSquelette* AConstructeur, bool AEnteteSeule) = 0;
  // After DonneeSuivante; with a builder the section is reported and ADonnee stays nil.
  virtual TRef<IResultat> LireDonnee(TConstructeurSquelette* AConstructeur, TCustomZudDonnee*& ADonnee) = 0;
  // At a command (CommandeSuivante); with a builder the section is reported and ACommande
  // stays nil, otherwise it is owned by the caller.
  virtual TRef<IResultat> LireCommande(TConstructeurSquelette* AConstructeur, TCommandeModification*& ACommande) = 0;
  // The skeleton of the whole file, its sections cut by ADecoupeur (may be nil); the
  // position of the stream is left as it was.
  virtual std::unique_ptr<TSqueletteZudFichier> ConstruireSquelette(TRef<IDecoupeurDonneesBrutes> ADecoupeur) = 0;
  // Rebuilds into ACible the parts of the file that AGenres selects (empty: all), leaving out
  // the stored tables named in AExclus: heads from the skeleton's fields, sections copied
  // from this formatter's stream, whose position is left as it was.
  virtual void EcrireDepuisSquelette(const TSqueletteZudFichier& ASquelette, IFormatter& ACible,
                                     const std::vector<std::string>& AExclus, TypeGenresElementSquelette AGenres) = 0;
};

// The reader of one flow of a base file whose format keeps the base in several flows,
// numbered and named; a single-file base is one flow, its file, and its formatter gives none.
struct ILecteurFluxZud : IInterface {
  QV_INTERFACE("{C39A1E75-04D2-4B6F-8E13-7F2D96B5A0C8}");
  // Raises when the file has no such flow.
  virtual void CopierFlux(int32_t ANumeroFlux, const std::string& ANomFlux, IFormatter& ACible) = 0;
};

// The class reference of a base-file formatter class also gives its file layout.
class TMetaClasseZudDatabaseFormatter : public TMetaClasseZudFormatter {
public:
  virtual const TypeFormatFichierBase& Format() const = 0;
};

template <class T>
TClasseZudFormatter ClasseZudDatabaseFormatter() {
  struct TMeta : TMetaClasseZudFormatterDe<T, TMetaClasseZudDatabaseFormatter> {
    const TypeFormatFichierBase& Format() const override { return T::Format(); }
  };
  static const TMeta LMeta;
  return &LMeta;
}

// The layout of the files of AClasse; EArgumentInvalide for a class that is not a base-file formatter.
const TypeFormatFichierBase& FormatDeClasse(TClasseZudFormatter AClasse);
// The layouts of a list: the writing class first, then the other reading classes in order.
std::vector<TypeFormatFichierBase> FormatsDeListe(IListeZudFormatterClass& AListe);

class TZudDatabaseFormatter : public TAvecInterfaces<TZudFormatter, IZudFormatterMonoFichier> {
  QV_CLASSE(TZudDatabaseFormatter, TZudFormatter)
  TZudDatabaseFormatter(IFormatter& AFormateur, const TypeFormatFichierBase& AFormat);

  // The sections read and written for the base files of Fichier(); without them the head
  // alone can be read (LireVersionEtInfosChiffrement) and commands read and written.
  TRef<IResultat> LireEnteteEtParametres() override;
  bool DonneeSuivante() override;
  TRef<IResultat> LireDonnee(TCustomZudDonnee*& ADonnee) override;
  bool CommandeSuivante() override { return CommandeSuivanteFlux(*this); }
  TRef<IResultat> LireCommande(TCommandeModification*& ACommande) override;
  TRef<IResultat> EcrireEnteteEtParametres() override;
  TRef<IResultat> EcrireDonnee(TCustomZudDonnee& ADonnee) override;
  TRef<IResultat> EcrireCommande(TCommandeModification& ACommande) override;
  std::string TraduireNomZudDonnee(const std::string& ANom, const TypeVersion& AVersion) override;
  int32_t LireVersionEtInfosChiffrement(TypeVersion& AVersion, uint8_t& AProduit, TypeInfosChiffrementBase& AInfos) override;

  TRef<IResultat> LireEnteteEtParametres(TConstructeurSquelette* AConstructeur, bool AEnteteSeule) override;
  TRef<IResultat> LireDonnee(TConstructeurSquelette* AConstructeur, TCustomZudDonnee*& ADonnee) override;
  TRef<IResultat> LireCommande(TConstructeurSquelette* AConstructeur, TCommandeModification*& ACommande) override;
  std::unique_ptr<TSqueletteZudFichier> ConstruireSquelette(TRef<IDecoupeurDonneesBrutes> ADecoupeur) override;
  void EcrireDepuisSquelette(const TSqueletteZudFichier& ASquelette, IFormatter& ACible,
                             const std::vector<std::string>& AExclus, TypeGenresElementSquelette AGenres) override;

  const TypeEnteteFichierBase& Entete() const { return FSections.Entete(); }

  static uint16_t Signature() { return 0; }
  static bool GestionEnteteZurUriz() { return true; }
  static TypeClasseFormatSerialisation ClasseFSCommandes() { return TFSFichierCommandes::Instance(); }

private:
  IFichierZurUriz& FichierRequis();

  TFormatFichierBase FSections;
  // Where the tag of the section being read begins.
  int64_t FPositionSignature = 0;
};

// Declares the class functions of a concrete format from its layout AFormat.
#define QV_FORMAT_FICHIER_BASE(NOM, FORMAT)                                                   \
  QV_CLASSE(NOM, TZudDatabaseFormatter)                                                       \
  explicit NOM(IFormatter& AFormateur) : TZudDatabaseFormatter(AFormateur, FORMAT) {}         \
  static const TypeFormatFichierBase& Format() { return FORMAT; }                             \
  static uint16_t Signature() { return FORMAT.Signature; }                                    \
  static bool GestionEnteteZurUriz() { return FORMAT.GestionEnteteZurUriz; }                  \
  static uint8_t ProduitFormat() { return static_cast<uint8_t>(FORMAT.ProduitFormat); }       \
  static bool AccepteSignature(uint16_t ASignature, const std::string&, IFormatter&) {        \
    return ASignature == Signature();                                                         \
  }

// The planning base's current files.
class TSupFormatterQvbMonoFichier : public TZudDatabaseFormatter {
  QV_FORMAT_FICHIER_BASE(TSupFormatterQvbMonoFichier, KFormatBaseQv)
};

// Planning-base files of version 7: texts in the single-byte code page, two tables renamed since.
class TZudDataBaseFormatterQV7 : public TZudDatabaseFormatter {
  QV_FORMAT_FICHIER_BASE(TZudDataBaseFormatterQV7, KFormatBaseQvAnsi)
  static const TEncodage& Encodage();
};

// The oldest planning bases, kept in several files: recognised by the 24-byte head of their
// main file (little-endian words: the first three version numbers at 0, 2 and 4, the fourth
// at 22), whose version it reads. Their content needs the reader of that format, which this
// program does not carry: the head the formatter reports is then empty.
class TSupFormatterSMPMultiFichier : public TZudFormatter {
  QV_CLASSE(TSupFormatterSMPMultiFichier, TZudFormatter)
  explicit TSupFormatterSMPMultiFichier(IFormatter& AFormateur) : TZudFormatter(AFormateur) {}

  // Product 4, no cipher; 1, or -1 with an empty version when the head cannot be read.
  int32_t LireVersionEtInfosChiffrement(TypeVersion& AVersion, uint8_t& AProduit, TypeInfosChiffrementBase& AInfos) override;

  static const TEncodage& Encodage();
  static uint8_t ProduitFormat() { return 4; }
  // At least 24 bytes whose head passes the version bounds; the stream's position is kept.
  static bool AccepteSignature(uint16_t ASignature, const std::string& AExtension, IFormatter& AFormateur);
  static constexpr int64_t KTailleEntete = 24;
};

// The users base; the base being read must accept the product of the head.
class TZudFormatterBaseUtilisateurs : public TZudDatabaseFormatter {
  QV_FORMAT_FICHIER_BASE(TZudFormatterBaseUtilisateurs, KFormatBaseUtilisateurs)
};

class TListeZudFormatterClassQV : public TListeZudFormatterClass {
  QV_CLASSE(TListeZudFormatterClassQV, TListeZudFormatterClass)

protected:
  void DeclarerClasses() override;
};

class TListeZudFormatterClassBaseUtilisateurs : public TListeZudFormatterClass {
  QV_CLASSE(TListeZudFormatterClassBaseUtilisateurs, TListeZudFormatterClass)

protected:
  void DeclarerClasses() override;
};

// A new list of each kind, held by its callers.
TRef<IListeZudFormatterClass> ListeZudFormatterClassQV();
TRef<IListeZudFormatterClass> ListeZudFormatterClassBaseUtilisateurs();

// A formatter of AClasse over the open file of AFichier: the file's formatter takes the
// class's encoding and the new one shares its stream and context.
TZudFormatter* CreerZudFormatterSurFichier(TClasseZudFormatter AClasse, IFichierZurUriz& AFichier);

}  // namespace qv
