// The base-file formatter: reads and writes the sections of a base file (head and
// parameters, one section per stored block, the commands appended by commits) over its own
// stream, for the base files that created it. Each kind of base file is one formatter class
// (signature word, product, text encoding, old block names); the lists of classes of the
// planning base and of the users base choose the class of a file by its first word.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/serialisation/ObjetSerialisable.h"
#include "model/basefiles/FichierZurUriz.h"
#include "model/basefiles/FormatFichierBase.h"
#include "model/records/CommandeModification.h"
#include "model/records/ZudFormatter.h"

namespace qv {

// Commands write and read themselves (IFSFichierCommandes); other objects as a whole.
class TFSFichierCommandes : public TFormeSerialisation<TFSFichierCommandes, TFSTout, IFSFichierCommandes,
                                                       &IFSFichierCommandes::EcrireContenu, &IFSFichierCommandes::LireContenu> {};

// The class reference of a base-file formatter class also gives its file layout.
class TMetaClasseZudDatabaseFormatter : public TMetaClasseZudFormatter {
public:
  virtual const TypeFormatFichierBase& Format() const = 0;
};

template <class T>
TClasseZudFormatter ClasseZudDatabaseFormatter() {
  struct TMeta : TMetaClasseZudDatabaseFormatter {
    std::string Nom() const override { return T::ClasseStatique().Nom(); }
    TZudFormatter* Creer(IFormatter& AFormateur) const override { return ::qv::Creer<T>(AFormateur); }
    const TEncodage& Encodage() const override { return T::Encodage(); }
    bool AccepteSignature(uint16_t S, const std::string& E, IFormatter& F) const override { return T::AccepteSignature(S, E, F); }
    int32_t OptionFormat() const override { return T::OptionFormat(); }
    uint8_t ProduitFormat() const override { return T::ProduitFormat(); }
    const TypeFormatFichierBase& Format() const override { return T::Format(); }
  };
  static const TMeta LMeta;
  return &LMeta;
}

// The layout of the files of AClasse; EArgumentInvalide for a class that is not a base-file formatter.
const TypeFormatFichierBase& FormatDeClasse(TClasseZudFormatter AClasse);
// The layouts of a list: the writing class first, then the other reading classes in order.
std::vector<TypeFormatFichierBase> FormatsDeListe(IListeZudFormatterClass& AListe);

class TZudDatabaseFormatter : public TZudFormatter {
  QV_CLASSE(TZudDatabaseFormatter, TZudFormatter)
  TZudDatabaseFormatter(IFormatter& AFormateur, const TypeFormatFichierBase& AFormat);

  // The sections read and written for the base files of Fichier(); without them the head
  // alone can be read (LireVersionEtInfosChiffrement) and commands read and written.
  TRef<IResultat> LireEnteteEtParametres() override;
  bool DonneeSuivante() override { return FSections.DonneeSuivante(); }
  TRef<IResultat> LireDonnee(TCustomZudDonnee*& ADonnee) override;
  bool CommandeSuivante() override { return CommandeSuivanteFlux(*this); }
  TRef<IResultat> LireCommande(TCommandeModification*& ACommande) override;
  TRef<IResultat> EcrireEnteteEtParametres() override;
  TRef<IResultat> EcrireDonnee(TCustomZudDonnee& ADonnee) override;
  TRef<IResultat> EcrireCommande(TCommandeModification& ACommande) override;
  std::string TraduireNomZudDonnee(const std::string& ANom, const TypeVersion& AVersion) override;
  int32_t LireVersionEtInfosChiffrement(TypeVersion& AVersion, uint8_t& AProduit, TypeInfosChiffrementBase& AInfos) override;

  const TypeEnteteFichierBase& Entete() const { return FSections.Entete(); }

  static uint16_t Signature() { return 0; }
  static bool GestionEnteteZurUriz() { return true; }
  static TypeClasseFormatSerialisation ClasseFSCommandes() { return TFSFichierCommandes::Instance(); }

private:
  IFichierZurUriz& FichierRequis();

  TFormatFichierBase FSections;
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
